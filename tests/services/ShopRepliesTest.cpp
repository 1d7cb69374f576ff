#include <gtest/gtest.h>

#include "services/ShopReplies.h"

using namespace TolvaneGame::Tools::Shop;

namespace {

struct ReplyCase {
  const char* reply;
  PurchaseReply expected;
};

class PurchaseReplyShapes : public ::testing::TestWithParam<ReplyCase> {};

TEST_P(PurchaseReplyShapes, OnlySixPiecesWithASecondPieceOfOneSucceed) {
  EXPECT_EQ(ReadPurchaseReply(GetParam().reply), GetParam().expected) << GetParam().reply;
}

INSTANTIATE_TEST_SUITE_P(
    Replies, PurchaseReplyShapes,
    ::testing::Values(
        ReplyCase{"noads:::::1:::::USD:::::0.99:::::receipt:::::sig", PurchaseReply::Succeeded},
        ReplyCase{"noads:::::0:::::USD:::::0.99:::::receipt:::::sig", PurchaseReply::Failed},
        ReplyCase{"noads:::::2:::::USD:::::0.99:::::receipt:::::sig", PurchaseReply::Failed},
        ReplyCase{"noads:::::-1:::::USD:::::0.99:::::receipt:::::sig", PurchaseReply::Failed},
        // Empty pieces are dropped before counting, wherever they are.
        ReplyCase{":::::noads:::::1:::::USD:::::0.99:::::receipt:::::sig", PurchaseReply::Succeeded},
        ReplyCase{"noads:::::1::::::::::USD:::::0.99:::::receipt:::::sig:::::", PurchaseReply::Succeeded},
        ReplyCase{":::::noads:::::0:::::1:::::0.99:::::receipt:::::sig", PurchaseReply::Failed},
        // The wrong number of pieces is ignored silently.
        ReplyCase{"noads:::::1:::::USD", PurchaseReply::Malformed},
        ReplyCase{"noads:::::1:::::USD:::::0.99:::::receipt:::::sig:::::extra", PurchaseReply::Malformed},
        ReplyCase{"", PurchaseReply::Malformed},
        ReplyCase{"::::::::::", PurchaseReply::Malformed},
        ReplyCase{"noads::::1::::USD::::0.99::::receipt::::sig", PurchaseReply::Malformed},
        // A run of six colons leaves one in the next piece.
        ReplyCase{"noads::::::1:::::USD:::::0.99:::::receipt:::::sig", PurchaseReply::NotANumber},
        // The flag is read as a 32-bit decimal, white space and one sign allowed.
        ReplyCase{"noads::::: 1 :::::USD:::::0.99:::::receipt:::::sig", PurchaseReply::Succeeded},
        ReplyCase{"noads:::::+1:::::USD:::::0.99:::::receipt:::::sig", PurchaseReply::Succeeded},
        ReplyCase{"noads:::::01:::::USD:::::0.99:::::receipt:::::sig", PurchaseReply::Succeeded},
        ReplyCase{"noads:::::yes:::::USD:::::0.99:::::receipt:::::sig", PurchaseReply::NotANumber},
        ReplyCase{"noads:::::1.0:::::USD:::::0.99:::::receipt:::::sig", PurchaseReply::NotANumber},
        ReplyCase{"noads:::::1x:::::USD:::::0.99:::::receipt:::::sig", PurchaseReply::NotANumber},
        ReplyCase{"noads:::::++1:::::USD:::::0.99:::::receipt:::::sig", PurchaseReply::NotANumber},
        ReplyCase{"noads::::: :::::USD:::::0.99:::::receipt:::::sig", PurchaseReply::NotANumber},
        ReplyCase{"noads:::::4294967297:::::USD:::::0.99:::::receipt:::::sig", PurchaseReply::NotANumber}));

struct ConsentCase {
  const char* answer;
  ConsentAnswer expected;
};

class ConsentAnswerShapes : public ::testing::TestWithParam<ConsentCase> {};

TEST_P(ConsentAnswerShapes, OnlyTheFirstPieceCountsAndOnlyExactly) {
  EXPECT_EQ(ReadConsentAnswer(GetParam().answer), GetParam().expected) << GetParam().answer;
}

INSTANTIATE_TEST_SUITE_P(Answers, ConsentAnswerShapes,
                         ::testing::Values(ConsentCase{"1", ConsentAnswer::ShowDialog},
                                           ConsentCase{"1,https://p.example/privacy,https://p.example/vendors",
                                                       ConsentAnswer::ShowDialog},
                                           ConsentCase{"0", ConsentAnswer::NoDialog},
                                           ConsentCase{"0,,", ConsentAnswer::NoDialog},
                                           ConsentCase{"", ConsentAnswer::Unknown},
                                           ConsentCase{",0", ConsentAnswer::Unknown},
                                           ConsentCase{" 0", ConsentAnswer::Unknown},
                                           ConsentCase{"01", ConsentAnswer::Unknown},
                                           ConsentCase{"2,1", ConsentAnswer::Unknown},
                                           ConsentCase{"true", ConsentAnswer::Unknown}));

}  // namespace

namespace {

TEST(PriceReply, OnlyAWholeSuccessfulReplyWithANumberGivesAPrice) {
  const auto price = ReadPriceReply("com.tolvane.vexoquorbit.noads:::::USD:::::0.99:::::1");
  ASSERT_TRUE(price.has_value());
  EXPECT_EQ(price->productId, "com.tolvane.vexoquorbit.noads");
  EXPECT_EQ(price->currency, "USD");
  EXPECT_FLOAT_EQ(price->amount, 0.99f);
  for (const char* bad : {"noads:::::USD:::::0.99:::::0", "noads:::::USD:::::0.99", "noads:::::USD:::::$0.99:::::1",
                          "noads:::::USD:::::0.99:::::1:::::x", ""})
    EXPECT_FALSE(ReadPriceReply(bad).has_value()) << bad;
}

}  // namespace
