/*
 * Fixes how three kinds of plug-in text are read: purchase replies, consent answers and price
 * replies. The first two are tables whose rows each run as a separate, named test; the price
 * reader has one good reply taken apart field by field and a list of replies it must refuse. The
 * readers are called directly on literals, with no engine, plug-in or shop involved. Rows
 * therefore share no state and can be added or reordered freely.
 */
#include <gtest/gtest.h>

#include <string>

#include "services/ShopReplies.h"

using namespace TolvaneGame::Tools::Shop;

namespace {

// One row of the purchase table. `name` becomes the end of the test's name, so it has to be unique
// within the table and hold only characters GoogleTest accepts there, with no spaces or dashes.
struct ReplyCase {
  const char* name;
  const char* reply;
  PurchaseReply expected;
};

class PurchaseReplyShapes : public ::testing::TestWithParam<ReplyCase> {};

// The exact result is compared, not just success: Failed, Malformed and NotANumber are different
// answers, and a reader that mixed them up would fail here.
TEST_P(PurchaseReplyShapes, OnlySixPiecesWithASecondPieceOfOneSucceed) {
  EXPECT_EQ(ReadPurchaseReply(GetParam().reply), GetParam().expected) << GetParam().reply;
}

// FlagOne splits at each five colons into noads, 1, USD, 0.99, receipt and sig: six pieces, the
// second being 1, so it succeeds. OnlySeparators is ten colons, two separators with nothing
// between them, which leaves no pieces. FlagBeyond32Bits holds 2^32 + 1, which would wrap round to
// 1 and pass as a purchase if the reader cut it to 32 bits instead of refusing it.
INSTANTIATE_TEST_SUITE_P(
    Replies, PurchaseReplyShapes,
    ::testing::Values(
        ReplyCase{"FlagOne", "noads:::::1:::::USD:::::0.99:::::receipt:::::sig", PurchaseReply::Succeeded},
        ReplyCase{"FlagZero", "noads:::::0:::::USD:::::0.99:::::receipt:::::sig", PurchaseReply::Failed},
        ReplyCase{"FlagTwo", "noads:::::2:::::USD:::::0.99:::::receipt:::::sig", PurchaseReply::Failed},
        ReplyCase{"FlagMinusOne", "noads:::::-1:::::USD:::::0.99:::::receipt:::::sig", PurchaseReply::Failed},
        // Empty pieces are dropped before counting, wherever they are.
        ReplyCase{"LeadingSeparator", ":::::noads:::::1:::::USD:::::0.99:::::receipt:::::sig", PurchaseReply::Succeeded},
        ReplyCase{"EmptyPiecesInside", "noads:::::1::::::::::USD:::::0.99:::::receipt:::::sig:::::", PurchaseReply::Succeeded},
        ReplyCase{"LeadingSeparatorFlagZero", ":::::noads:::::0:::::1:::::0.99:::::receipt:::::sig", PurchaseReply::Failed},
        // The wrong number of pieces is ignored silently.
        ReplyCase{"ThreePieces", "noads:::::1:::::USD", PurchaseReply::Malformed},
        ReplyCase{"SevenPieces", "noads:::::1:::::USD:::::0.99:::::receipt:::::sig:::::extra", PurchaseReply::Malformed},
        ReplyCase{"Empty", "", PurchaseReply::Malformed},
        ReplyCase{"OnlySeparators", "::::::::::", PurchaseReply::Malformed},
        ReplyCase{"FourColonSeparators", "noads::::1::::USD::::0.99::::receipt::::sig", PurchaseReply::Malformed},
        // A run of six colons leaves one in the next piece.
        ReplyCase{"SixColonsLeaveOneInTheFlag", "noads::::::1:::::USD:::::0.99:::::receipt:::::sig", PurchaseReply::NotANumber},
        // The flag is read as a 32-bit decimal, white space and one sign allowed.
        ReplyCase{"FlagWithSpaces", "noads::::: 1 :::::USD:::::0.99:::::receipt:::::sig", PurchaseReply::Succeeded},
        ReplyCase{"FlagWithPlusSign", "noads:::::+1:::::USD:::::0.99:::::receipt:::::sig", PurchaseReply::Succeeded},
        ReplyCase{"FlagWithLeadingZero", "noads:::::01:::::USD:::::0.99:::::receipt:::::sig", PurchaseReply::Succeeded},
        ReplyCase{"FlagAWord", "noads:::::yes:::::USD:::::0.99:::::receipt:::::sig", PurchaseReply::NotANumber},
        ReplyCase{"FlagAFraction", "noads:::::1.0:::::USD:::::0.99:::::receipt:::::sig", PurchaseReply::NotANumber},
        ReplyCase{"FlagWithTrailingLetter", "noads:::::1x:::::USD:::::0.99:::::receipt:::::sig", PurchaseReply::NotANumber},
        ReplyCase{"FlagWithTwoSigns", "noads:::::++1:::::USD:::::0.99:::::receipt:::::sig", PurchaseReply::NotANumber},
        ReplyCase{"FlagBlank", "noads::::: :::::USD:::::0.99:::::receipt:::::sig", PurchaseReply::NotANumber},
        ReplyCase{"FlagBeyond32Bits", "noads:::::4294967297:::::USD:::::0.99:::::receipt:::::sig", PurchaseReply::NotANumber}),
    [](const auto& info) { return std::string(info.param.name); });

struct ConsentCase {
  const char* name;
  const char* answer;
  ConsentAnswer expected;
};

class ConsentAnswerShapes : public ::testing::TestWithParam<ConsentCase> {};

// The answer is judged as text up to the first comma, not as a number.
TEST_P(ConsentAnswerShapes, OnlyTheFirstPieceCountsAndOnlyExactly) {
  EXPECT_EQ(ReadConsentAnswer(GetParam().answer), GetParam().expected) << GetParam().answer;
}

// "01" and " 0" would read as 1 and 0 if parsed as numbers, yet both must stay Unknown. "2,1"
// shows that a 1 in a later piece does not rescue a bad first one.
INSTANTIATE_TEST_SUITE_P(Answers, ConsentAnswerShapes,
                         ::testing::Values(ConsentCase{"One", "1", ConsentAnswer::ShowDialog},
                                           ConsentCase{"OneWithAddresses", "1,https://p.example/privacy,https://p.example/vendors",
                                                       ConsentAnswer::ShowDialog},
                                           ConsentCase{"Zero", "0", ConsentAnswer::NoDialog},
                                           ConsentCase{"ZeroWithEmptyAddresses", "0,,", ConsentAnswer::NoDialog},
                                           ConsentCase{"Empty", "", ConsentAnswer::Unknown},
                                           ConsentCase{"EmptyFirstPiece", ",0", ConsentAnswer::Unknown},
                                           ConsentCase{"SpaceBeforeZero", " 0", ConsentAnswer::Unknown},
                                           ConsentCase{"LeadingZero", "01", ConsentAnswer::Unknown},
                                           ConsentCase{"Two", "2,1", ConsentAnswer::Unknown},
                                           ConsentCase{"AWord", "true", ConsentAnswer::Unknown}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

namespace {

// A price reply has four pieces with the success flag last, unlike a purchase reply, where the
// flag is second.
TEST(PriceReply, OnlyAWholeSuccessfulReplyWithANumberGivesAPrice) {
  const auto price = ReadPriceReply("com.tolvane.vexoquorbit.noads:::::USD:::::0.99:::::1");
  ASSERT_TRUE(price.has_value());
  EXPECT_EQ(price->productId, "com.tolvane.vexoquorbit.noads");
  EXPECT_EQ(price->currency, "USD");
  EXPECT_FLOAT_EQ(price->amount, 0.99f);
  // These fail one condition each: a zero flag, three pieces, a currency sign in the amount, five
  // pieces, no text, and amounts that are not finite floats. 1e39 is a valid decimal but lies
  // above the largest float, about 3.4e38.
  for (const char* bad : {"noads:::::USD:::::0.99:::::0", "noads:::::USD:::::0.99", "noads:::::USD:::::$0.99:::::1",
                          "noads:::::USD:::::0.99:::::1:::::x", "", "noads:::::USD:::::nan:::::1",
                          "noads:::::USD:::::inf:::::1", "noads:::::USD:::::1e39:::::1"})
    EXPECT_FALSE(ReadPriceReply(bad).has_value()) << bad;
}

}  // namespace
