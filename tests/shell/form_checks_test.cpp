// The form's checks of the date of presentation and the postal code, and
// what the fields show when the focus leaves them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <string>
#include <vector>

#include "app/masked_edit.h"
#include "app/message_box.h"
#include "app/qel_view.h"
#include "platform/qt_print/qt_text.h"
#include "tests/print/qt_application.h"

namespace {

TEST(CheckDate, DatesOfTheFilingYearAndTheNext) {
  const struct {
    std::string text;
    const char* normalised;  // null: refused
    // clang-format off
  } cases[] = {
      {"31/12/2006", "31/12/2006"},
      {"5/1/2006", "05/01/2006"},
      {"01/01/2005", "01/01/2005"},
      {"29/02/2005", nullptr},  // not a leap year
      {"31/04/2006", nullptr},
      {"01/01/2007", nullptr},
      {"01/01/2004", nullptr},
      {"01/01/06", nullptr},     // the year needs four characters
      {"01/01/02006", nullptr},
      {"001/01/2006", nullptr},  // day and month at most two
      {"00/01/2006", nullptr},
      {"01/13/2006", nullptr},
      {"32/01/2006", nullptr},
      {"01-01-2006", nullptr},
      {"01/01/2006/", nullptr},
      {"0a/01/2006", nullptr},
      {"", nullptr},
  };
  // clang-format on
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    // The preset text shows that a refused date leaves the output string untouched, while an
    // accepted 5/1/2006 replaces it with the zero-padded 05/01/2006.
    std::string normalised = "unchanged";
    EXPECT_EQ(CQelView::CheckDate(c.text, normalised), c.normalised != nullptr);
    EXPECT_EQ(normalised, c.normalised ? c.normalised : "unchanged");
  }
}

// The first two digits are the province, 01 to 52, so 01000 and 52999 pass while their neighbours
// 00999 and 53000 fail. An empty code passes, because the field may be left blank.
TEST(PostalCode, FiveDigitsOfAProvince) {
  const struct {
    std::string code;
    bool valid;
    // clang-format off
  } cases[] = {
      {"", true},       {"01000", true},  {"28001", true},  {"52999", true},
      {"00999", false}, {"53000", false}, {"2800", false},  {"280011", false},
      {"2800A", false}, {" 2800", false}, {"01-00", false}, {"00000", false},
  };
  // clang-format on
  for (const auto& c : cases) EXPECT_EQ(CQelView::IsValidPostalCode(c.code), c.valid) << c.code;
}

// The view is a member, built with the fixture object, and its widgets need a running application.
// SetUpTestSuite runs before the first fixture is constructed, so the application has to be
// created there and not in SetUp.
class FormFields : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { TestApplication(); }
  void SetUp() override {
    // The hook captures this fixture, so TearDown must remove it before boxes is destroyed.
    SetMessageBoxHook([this](std::string_view text) { boxes.emplace_back(text); });
    view.SetupEditControls();
  }
  void TearDown() override { SetMessageBoxHook({}); }

  // Types the text into the field and moves the focus away.
  static std::string Leave(CMaskedEdit* field, const std::string& typed) {
    field->clear();
    for (char c : typed) {
      // The key code stays unknown and the character travels as the event's text, one Windows-1252
      // byte per key press.
      QKeyEvent key(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier,
                    platform::qt_print::FromCp1252(std::string_view(&c, 1)));
      QApplication::sendEvent(field, &key);
    }
    // sendEvent delivers at once, without the event queue or a shown window, so the text read
    // below is what the field's completion and checks have left.
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(field, &out);
    return platform::qt_print::ToCp1252(field->text());
  }

  CQelView view{nullptr};
  std::vector<std::string> boxes;
};

// For 010106 the completed year makes the date valid. 010179 keeps its two-digit year, which
// CheckDate refuses, so the field is emptied and a message appears. An empty field gives no
// message, although CheckDate refuses an empty string.
TEST_F(FormFields, DateIsCompletedThenChecked) {
  const struct {
    std::string typed;
    std::string shown;
    bool message;
    // clang-format off
  } cases[] = {
      {"01012006", "01/01/2006", false},
      {"010106", "01/01/2006", false},  // the field completes the year first
      {"1/1/2006", "01/01/2006", false},
      {"010179", "", true},             // 79 stays a two-digit year
      {"29022005", "", true},
      {"", "", false},
  };
  // clang-format on
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    boxes.clear();
    // Leaving the field empties m_strDate when the date is refused, but does not store an accepted
    // date there; the preset text tells the two apart.
    view.m_strDate = "kept until refused";
    EXPECT_EQ(Leave(view.m_editDate, c.typed), c.shown);
    EXPECT_EQ(boxes, c.message ? std::vector<std::string>{"Fecha incorrecta"} : std::vector<std::string>{});
    EXPECT_EQ(view.m_strDate, c.message ? "" : "kept until refused");
  }
}

TEST_F(FormFields, RefusedPostalCodeEmptiesTheField) {
  EXPECT_EQ(Leave(view.m_editPostalCode, "53000"), "");
  // The literal is split because the d of "digo" is a hex digit and would be read as part of the
  // \xF3 escape.
  EXPECT_EQ(boxes, std::vector<std::string>{"C\xF3"
                                            "digo Postal err\xF3neo"});
  // Emptied here so that the last check covers just the valid code and the blank field.
  boxes.clear();
  EXPECT_EQ(Leave(view.m_editPostalCode, "28001"), "28001");
  EXPECT_EQ(Leave(view.m_editPostalCode, ""), "");
  EXPECT_TRUE(boxes.empty());
}

}  // namespace
