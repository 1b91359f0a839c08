/*
 * Runs nrtans on small shapes and compares the French report it prints, either whole or filtered
 * down to the lines that hold some words. Each test builds a shape and a set of option words, and
 * analyse passes them on and returns the captured lines. The option words go both ways, since
 * nrtans may rewrite them during the call. A test that checks them afterwards therefore keeps a
 * named array, while the others pass a temporary.
 */
#include <array>
#include <string>

#include "qor/contour_table.h"
#include "support/support.hpp"

namespace qor::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
using Options = std::array<int32_t, 6>;
using Lines = std::vector<std::string>;

// A nonzero has_origins makes the report show each element's attribute after ORIGINE. The length
// of the title travels separately as the last argument, so the callee need not look for a
// terminating NUL.
Lines analyse(const Shape& shape, Options& options, int32_t has_origins = 0, const std::string& title = "TITLE;") {
  return lines_printed_by([&] {
    nrtans(options.data(), &has_origins, &shape.n, shape.tmat.data(), shape.icer.data(), shape.ityp.data(),
           title.data(), static_cast<int32_t>(title.size()));
  });
}

// Inside the body the named parameter is an lvalue, so this call picks the overload above and does
// not call itself.
Lines analyse(const Shape& shape, Options&& options) { return analyse(shape, options); }

// The lines come in by value, so the caller's report stays whole and can be filtered again. Order
// is kept, which the ElementsAre checks rely on.
Lines those_with(const std::string& words, Lines lines) {
  std::erase_if(lines, [&](const std::string& line) { return line.find(words) == std::string::npos; });
  return lines;
}

// The arc starts at (8 + 2, 0.5), which is 0.5 above the end of the segment, hence the SAUT of
// 0.5. The segment heads along 0 degrees and the arc leaves at 90, hence the ANGLE of 90. The arc
// ends at (8 + 2 cos 60, 0.5 + 2 sin 60) = (9, 2.2320508). Angles go in as radians and are printed
// in degrees.
TEST(AnalysisReport, PrintsEveryTopicInItsLayout) {
  const Shape shape = Shape{}.add(segment({0, 0}, {10, 0}), 7).add(arc({8, 0.5}, 2, 0, pi / 3), 12);
  const std::string alert = " " + std::string(71, '+');
  Options options{1};
  const Lines expected{
      std::string(40, ' '),
      "    ************************************",
      "    *              TITLE               *",
      "    ************************************",
      " NRTANS/   DISCRETISATION SANS BRANCHE INFINIE",
      " NRTANS/   DISCRETISATION OUVERTE",
      " NRTANS/       ---------------------------",
      " NRTANS/       ANALYSE ELEMENT NUMERO    1",
      " NRTANS/       ---------------------------",
      " NRTANS/           ORIGINE:    7",
      "         SEGMENT HORIZONTAL ORIENTE VERS LA DROITE",
      "         POINT DE DEPART X=   0.0000000     Y=   0.0000000    ",
      "         POINT DE FIN    X=   10.000000     Y=   0.0000000    ",
      " NRTANS/       ---------------------------",
      " NRTANS/       ANALYSE ELEMENT NUMERO    2",
      " NRTANS/       ---------------------------",
      " NRTANS/           ORIGINE:   12",
      "         RAYON DU CERCLE R=   2.0000000    ",
      "         CENTRE CERCLE   A=   8.0000000     B=  0.50000000    ",
      "         ANGLE DE DEPART  =   0.0000000    ",
      "         ANGLE DE FIN     =   60.000000    ",
      "         POINT DE DEPART X=   10.000000     Y=  0.50000000    ",
      "         POINT DE FIN    X=   9.0000000     Y=   2.2320508    ",
      "",
      alert,
      "         DISCONTINUITE ENTRE ELEMENT    1 ET ELEMENT    2 (SAUT =   0.50000000     )",
      "         ANGLE VIF ENTRE ELEMENT        1 ET ELEMENT    2 (ANGLE=    90.000000    D)",
      "",
      alert,
      " NRTANS/       ALLURE LOCALE SUR TETE ELEMENT    2:",
      "        LE POINT EST POSE SUR UNE CONVEXITE                     ",
  };
  EXPECT_EQ(analyse(shape, options, 1), expected);
}

TEST(AnalysisReport, SettlesItsOptionsAndTitle) {
  // A 2 in the second word switches nothing on, whereas the 1 used in a later test prints the
  // infinite branches. The words are left as they were.
  Options options{0, 2};
  EXPECT_THAT(analyse(square(10), options), IsEmpty());
  EXPECT_EQ(options, (Options{0, 2}));

  // A 1 in the first word stands for the whole report: the call sets the next four words to 1 and
  // leaves the sixth at 0. The loop below goes on with this expanded array.
  options = {1};
  EXPECT_EQ(analyse(Shape{}, options).back(), " NRTANS/   LA DISCRETISATION EST VIDE");
  EXPECT_EQ(options, (Options{1, 1, 1, 1, 1, 0}));
  // An empty title, one that starts with the semicolon and the short "  A;" all give the standard
  // heading. Index 2 is the title row, after the blank line and the top row of stars.
  for (const char* no_title : {"", ";TITLE", "  A;"})
    EXPECT_EQ(analyse(Shape{}, options, 0, no_title)[2], "    *     ANALYSE DE DISCRETISATION    *");
  // Without a semicolon the text is still taken, but it starts two columns inside the frame
  // instead of being centred.
  EXPECT_EQ(analyse(Shape{}, options, 0, "      NO END")[2], "    *  NO END                          *");
}

TEST(AnalysisReport, DescribesASquare) {
  const Lines lines = analyse(square(10), {0, 0, 1, 1, 1});
  EXPECT_THAT(lines, Contains(" NRTANS/   DISCRETISATION FERMEE; ECART =    0.0000000    "));
  EXPECT_THAT(those_with("DISCONTINUITE", lines), IsEmpty());
  EXPECT_THAT(those_with("SEGMENT", lines),
              ElementsAre(HasSubstr("DROITE"), HasSubstr("MONTANT"), HasSubstr("GAUCHE"), HasSubstr("DESCENDANT")));
  // The headings are 0, 90, 180 and -90 degrees, so the differences are 90, 90 and -270. The last
  // one is not brought back to 90. The corner where the fourth side meets the first gets no line,
  // which leaves three.
  EXPECT_THAT(those_with("ANGLE VIF", lines), ElementsAre(HasSubstr(" 90.0"), HasSubstr(" 90.0"), HasSubstr("-270.0")));
}

// Six elements have five inner vertices, in this order: straight on, line into a left-hand arc,
// left into right, right into left, and an arc that ends heading left before a line that turns
// right and goes up. The fifth option word alone is enough to print them.
TEST(AnalysisReport, NamesTheShapeAtEachVertex) {
  const Shape wave = Pen({0, 0})
                         .line_to({5, 0})
                         .line_to({10, 0})
                         .arc_to({10, 10}, pi)
                         .arc_to({10, 20}, -pi)
                         .arc_to({10, 30}, pi)
                         .line_to({10, 40})
                         .shape();
  EXPECT_THAT(those_with("POSE SUR", analyse(wave, {0, 0, 0, 0, 1})),
              ElementsAre(HasSubstr("RECTILIGNE"), HasSubstr("CONVEXITE"), HasSubstr("CONVEXE PUIS CONCAVE"),
                          HasSubstr("CONCAVE PUIS CONVEXE"), HasSubstr("CONCAVITE")));
}

TEST(AnalysisReport, PointsOutCuspsTinyElementsAndUnboundedBranches) {
  // The second element runs back over the first, which makes the cusp, and is 0.0625 long, which
  // makes it degenerate. The first is 1e5 long and counts as an infinite branch.
  const Lines lines = analyse(polyline({{-1e5, 0}, {0, 0}, {-0.0625, 0}}), {0, 0, 0, 1});
  EXPECT_THAT(lines, testing::IsSupersetOf({" NRTANS/   DISCRETISATION INFINIE AU PREMIER BOUT",
                                            "REBROUSSEMENT DETECTE", "ELEMENT  2 DEGENERE ( 0.0625) UM"}));
  EXPECT_THAT(those_with("(BRANCHE INFINIE)", lines), SizeIs(1));

  // A lone infinite segment is named as such in the heading, and no element is marked as a branch,
  // hence the 0 in the last case.
  const struct {
    Shape shape;
    std::string description;
    int marked_elements;
  } cases[] = {{polyline({{0, 1}, {0, 0}, {1e5, 0}}), "DISCRETISATION INFINIE AU DERNIER BOUT", 1},
               {polyline({{0, 1e5}, {0, 0}, {1e5, 0}}), "DISCRETISATION INFINIE AU DEUX BOUTS", 2},
               {polyline({{-1e5, 0}, {1e5, 0}}), "SEGMENT INFINI", 0}};
  for (const auto& c : cases) {
    const Lines report = analyse(c.shape, {0, 1});
    EXPECT_THAT(report, Contains(" NRTANS/   " + c.description));
    EXPECT_THAT(those_with("(BRANCHE INFINIE)", report), SizeIs(c.marked_elements)) << c.description;
  }
}

TEST(AnalysisReport, GivesUpEachKindOfAlertAfterAThousand) {
  Shape dashes;
  // Dash i ends at x = 2i + 1 and the next starts at 2i + 2, so each of the 1004 joints has a gap.
  // Flat and 45 degree dashes alternate, so each joint also has an angle. Both counts pass the
  // thousand.
  for (int i = 0; i < 1005; ++i) dashes.add(segment({2.0 * i, 0}, {2.0 * i + 1, i % 2 * 1.0}));
  Options options{0, 0, 1, 1};
  const Lines lines = analyse(dashes, options);
  // Giving up a topic clears its option word in the caller's array, so another call with the same
  // array would leave that topic out.
  EXPECT_EQ(options, Options{});
  EXPECT_THAT(those_with("DISCONTINUITE", lines), SizeIs(1000));
  EXPECT_THAT(those_with("ANGLE VIF", lines), SizeIs(1000));
  EXPECT_THAT(those_with("--->", lines), ElementsAre("        ---> DERNIER DIAGNOSTIC EN CONTINUITE",
                                                     " NRTANS/       ---> DERNIER DIAGNOSTIC EN TANGENCE"));
}

}  // namespace
}  // namespace qor::test
