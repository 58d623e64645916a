#pragma once
// What the database and cache routes of the page layouts take from the
// application: the cache file, whether it is rebuilt from the database before
// it is read, and the application lock held while a route runs.
#include <mutex>
#include <string>
#include <string_view>

// The layout database, in the current directory.
inline constexpr std::string_view kLayoutDatabaseFile = "VERSION.Mdb";

struct CLayoutSourceSettings {
  // The cache file's path: empty, and nothing in the programs sets it.
  std::string m_strLayoutCacheFile;
  // Rebuild the cache before it is read: clear, and nothing sets it.
  bool m_bRebuildLayoutCache = false;
  std::mutex m_lock;
};

// The one set of settings of the program.
CLayoutSourceSettings& LayoutSourceSettings();
