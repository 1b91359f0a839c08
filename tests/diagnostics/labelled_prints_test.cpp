/*
 * Checks, blank for blank, what the labelled print routines write for numbers, arrays, long texts,
 * stacks and whole sides. Each action goes through traced, which runs it twice inside an entered
 * routine, first with the trace off and then at level 1, and hands back the second output. The
 * trace is one shared state, so it is cleared after each action.
 */
#include "kernel/diagnostics/trace.hpp"
#include "qor/kernel.h"
#include "support/support.hpp"

namespace qor::test {
namespace {

/// What an action prints inside a routine PROBE while the trace is on. While it is off, that must be nothing.
std::string traced(const std::function<void()>& action) {
  int32_t ier = 0;
  ngzent1("PROBE   ", 8);
  EXPECT_EQ(printed_by(action), "");
  // The level rises only after PROBE is entered, so the entry goes unannounced while its name
  // still heads each line. The action has run once by now, so it must bear being repeated.
  ngzmod1(in(1), &ier);
  std::string text = printed_by(action);
  // PROBE is not left through ngzexit; clearing the whole state drops its entry and the level
  // together.
  trace() = {};
  return text;
}

TEST(LabelledPrints, Numbers) {
  EXPECT_EQ(traced([] {
              // The length argument counts, not the terminator: 5 keeps COUNT. Labels are cut or
              // padded to 16 characters, so 23 ends at LONG, and -1 takes 16 too.
              ngzi4("COUNT and more", in(-12), 5);
              ngzi4("A LABEL TOO LONG TO FIT", in(3), 23);
              ngzr8("SIXTEEN AS GIVEN!", in(-2.5), -1);
              // The field has 20 columns with 10 decimals; 1e9 would need 10 + 1 + 10 = 21 and
              // turns into stars.
              ngzr8("HUGE", in(1e9), 4);
              ngzi4a("CODES", std::array{4, 5}.data(), in(2), 5);
              ngzr8a("REALS", in(0.125), in(1), 5);
              ngzr8a("NONE", nullptr, in(-1), 4);
            }),
            "PROBE   : COUNT             -12\n"
            "PROBE   : A LABEL TOO LONG  3\n"
            "PROBE   : SIXTEEN AS GIVEN        -2.5000000000\n"
            "PROBE   : HUGE             ********************\n"
            "PROBE   :  ARRAY CONTENTS : CODES           \n"
            "PROBE   :  1:   4\n"
            "PROBE   :  2:   5\n"
            "PROBE   :  ARRAY CONTENTS : REALS           \n"
            "PROBE   :  1:          0.1250000000\n"
            "PROBE   :  ARRAY CONTENTS : NONE            \n");
}

TEST(LabelledPrints, ATextGoesInPiecesOf52AndEndsAt1024) {
  const std::string text(2000, 'x');
  const auto printed = [&](int32_t length) { return traced([&] { ngzchr("TEXT", text.data(), 4, length); }); };
  const std::string head = "PROBE   : TEXT             ", indent = "PROBE   :                  ";
  const std::string piece = text.substr(0, 52) + "\n";
  EXPECT_EQ(printed(52), head + piece);
  EXPECT_EQ(printed(53), head + piece + indent + "x\n");

  // 1024 characters make 19 pieces of 52, which is 988, and one of 36. The first piece stands
  // beside the label after the notice, and the loop adds the other 18.
  std::string cut = head + " 2000 LENGTH IS TOO LONG\n" + head + piece;
  for (int line = 2; line < 20; ++line) cut += indent + piece;
  EXPECT_EQ(printed(2000), cut + indent + text.substr(0, 36) + "\n");
}

TEST(LabelledPrints, StacksOfEveryRecordSize) {
  std::array<char, 53> record;
  record.fill('x');
  const CallerStack<decltype(record)> texts{record};
  const CallerStack<int16_t> shorts{-2, 3};
  const CallerStack<int32_t> integers{70000}, empty;
  const CallerStack<float> singles{0.5f};
  const CallerStack<double> doubles{0.1};
  EXPECT_EQ(traced([&] {
              ngzstki("SHORTS", &shorts.handle, 6);
              ngzstki("INTEGERS", &integers.handle, 8);
              ngzstki("EMPTY", &empty.handle, 5);
              // A dead handle prints nothing, unlike the empty stack above, which gets a line of
              // its own.
              ngzstki("DEAD", in(0), 4);
              ngzstkr("SINGLES", &singles.handle, 7);
              ngzstkr("DOUBLES", &doubles.handle, 7);
              ngzstkc("A LABEL OF ANY LENGTH", &texts.handle, 21);
            }),
            "PROBE   :  STACK CONTENTS: SHORTS          \n"
            "PROBE   :       1->  -2\n"
            "PROBE   :       2->  3\n"
            "PROBE   :  STACK CONTENTS: INTEGERS        \n"
            "PROBE   :       1->  70000\n"
            "PROBE   :      STACK IS EMPTY EMPTY           \n"
            "PROBE   :  STACK CONTENTS: SINGLES         \n"
            "PROBE   :       1->         0.5000000000\n"
            "PROBE   :  STACK CONTENTS: DOUBLES         \n"
            "PROBE   :       1->         0.1000000000\n"
            "PROBE   :  STACK CONTENTS: A LABEL OF ANY LENGTH\n"
            "PROBE   :  1->      " +
                std::string(52, 'x') + "\nPROBE   :              x\n");
}

TEST(LabelledPrints, AStackOfTheWrongRecordSizeIsRefused) {
  // 513 bytes is one over the character limit and fits no integer or real, so one stack serves all
  // three refusals. It is empty: the record size alone decides.
  const CallerStack<std::array<char, 513>> stack;
  const auto refusal = [](const std::string& complaint, const std::string& advice) {
    return "PROBE   : *****ERROR*****\nPROBE   : " + complaint + "\nPROBE   : " + advice +
           "\nPROBE   : ***************\n";
  };
  EXPECT_EQ(traced([&] { ngzstki("S", &stack.handle, 1); }), refusal("INCORRECT BITS FOR AN INTEGER", "CHECK WIDTH "));
  EXPECT_EQ(traced([&] { ngzstkr("S", &stack.handle, 1); }), refusal("INCORRECT BITS FOR A REAL", "CHECK WIDTH "));
  EXPECT_EQ(traced([&] { ngzstkc("S", &stack.handle, 1); }),
            refusal("EXCEED BYTE LIMIT FOR CHARACTER", "LIMIT SET AT 512"));
}

TEST(LabelledPrints, ASideInPlainArraysOrInBlocks) {
  const Shape shape = shape_of({segment({1, 2}, {3, 4}), arc({5, 6}, 7, 0, pi)});
  const int32_t second_attributes[] = {30, 1234567};
  const auto described = [&](int32_t mode) {
    return traced([&] {
      ngzdmp("SIDE", &mode, &shape.n, shape.tmat.data(), shape.icer.data(), shape.ityp.data(), second_attributes,
             nullptr, 4);
    });
  };
  EXPECT_EQ(described(4),
            "PROBE   : SIDE\n"
            "==========================\n"
            "DESCRIPTION SIDE DU PROFIL\n"
            "==========================\n"
            "  NOMBRE D ELEMENTS SIDE:    2\n"
            " ICOU =   1  ID =  1  TS =       1.0000  IP =      1  IP1 =     30\n"
            "                                 2.0000\n"
            "                                 3.0000\n"
            "                                 4.0000\n"
            " ICOU =   2  ID =  2  TS =       5.0000  IP =      2  IP1 = ******\n"
            "                                 6.0000\n"
            "                                 7.0000\n"
            "                                 0.0000  ==== EN DEG ==>      0.0000\n"
            "                                 3.1416  ==== EN DEG ==>    180.0000\n");
  // Modes 1 and 2 show fewer columns: 1 leaves ICOU and TS, 2 adds ID. Mode 5 lists no element.
  EXPECT_THAT(described(1), testing::HasSubstr("\n ICOU =   2  TS =       5.0000\n"));
  EXPECT_THAT(described(2), testing::HasSubstr("\n ICOU =   2  ID =  2  TS =       5.0000\n"));
  EXPECT_THAT(described(5), testing::Not(testing::HasSubstr("ICOU")));

  const CallerSide side{shape};
  // Adding 10 to the mode has the side read from its blocks through idx, so 13 must print what 3
  // prints for plain arrays.
  EXPECT_EQ(traced([&] { ngzdmp("SIDE", in(13), &side.n, side.tmat, side.icer, side.ityp, nullptr, side.idx, 4); }),
            described(3));
}

}  // namespace
}  // namespace qor::test
