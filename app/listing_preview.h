#pragma once
// The preview window of the error listing: the pages as they would print,
// with buttons to print them, page through them, zoom and close. It is
// modal, so the listing cannot change under it.
#include <QWidget>
#include <functional>

class QPrinter;
class QPrintPreviewWidget;

class CListingPreview : public QWidget {
 public:
  // A window of its own that goes with `owner`. `draw` paints every page on
  // the preview's printer; `print` is the print command of the print button.
  CListingPreview(QWidget* owner, QPrinter& printer, std::function<void(QPrinter&)> draw, std::function<void()> print);

  // Draws the pages afresh and shows the window, centred on its owner's
  // window when it opens. While it is open no other window takes input.
  void Open();

  QPrintPreviewWidget* Pages() const { return m_pPages; }

 private:
  static constexpr int kWidth = 640;
  static constexpr int kHeight = 800;
  void PlaceOverOwner();

  QPrintPreviewWidget* m_pPages;
  std::function<void(QPrinter&)> m_draw;
  std::function<void()> m_print;
};
