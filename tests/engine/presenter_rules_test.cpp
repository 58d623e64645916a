// The presenter record's cross-field rules, as the print program carries
// them: one valid record and one change at a time, with the keys in order.
#include <gtest/gtest.h>

#include <string>

#include "tests/engine/cross_field_cases.h"
#include "tests/support/test_host.h"

namespace {

TEST(PresenterRules, KeysInRuleOrder) {
  const std::string blankName = Name("");
  const RuleCase cases[] = {
      {"valid record", {}, {}},
      {"legal entity's name begins with a blank", {{18, Name(" GESTORIA")}}, {"00501V"}},
      {"person's name of one word", {{9, "12345678Z"}, {18, Name("GESTORIA")}}, {"00501V"}},
      {"person's name of two words", {{9, "12345678Z"}, {18, Name("GARCIA LOPEZ")}}, {}},
      // A fault code of the tax id is passed on as the class: the name is
      // judged as a person's.
      {"invalid tax id, person's name", {{9, "12345678A"}, {18, Name("GARCIA LOPEZ JUAN")}}, {}},
      {"invalid tax id, one word", {{9, "12345678A"}, {18, Name("GESTORIA")}}, {"00501V"}},
      {"street after two blanks", {{60, "  MAYOR"}}, {"00701C"}},
      {"street all blank", {{60, std::string(20, ' ')}}, {"00701C"}},
      {"municipality after a blank", {{96, " MADRID"}}, {"01301C"}},
      {"field 17 blank", {{124, " "}}, {"01703 "}},
      {"field 17 unknown", {{124, "X"}}, {"01701 "}},
      {"field 17 T", {{124, "T"}}, {}},
      {"field 17 C", {{124, "C"}}, {}},
      {"field 17 P", {{124, "P"}}, {}},
      {"field 17 lower case", {{124, "d"}}, {"01701 "}},
      {"contact of one word", {{134, Name("GARCIA")}}, {"01902 "}},
      {"every rule",
       {{18, blankName}, {60, " MAYOR"}, {96, " MADRID"}, {124, " "}, {134, blankName}},
       {"00501V", "00701C", "01301C", "01703 ", "01902 "}},
  };
  TestHost host("");
  for (const RuleCase& c : cases)
    EXPECT_EQ(CrossFieldKeys<CPresenterCheck>(host, PresenterRecord(), c), c.keys) << c.what;
}

}  // namespace
