/*
 * Shows the test sheets and turns the player's choice into an outcome. A sheet only stores its
 * answer; AwaitAnswer polls for it, removes the sheet and returns the result. So the sheets need
 * not know who waits for them, and one that disappears still ends the wait.
 */
#include "sdk/local/test_sheet.h"

#include <cmath>
#include <optional>

#include "engine/async/waits.h"
#include "engine/data/text.h"
#include "engine/ui/widgets.h"

namespace sdk {

using namespace engine;

namespace {

constexpr float VideoSeconds = 5;

class TestSheet : public ui::View {
public:
    // Empty while the sheet is still open to an answer; setting it is what ends the wait.
    std::optional<Outcome> Answer;

protected:
    void AnswerWith(std::string_view button, Outcome outcome) {
        // The handler captures this, so its subscription is kept in the sheet's own group.
        subscriptions += Find<ui::Button>(button).Clicked.Subscribe([this, outcome] { Answer = outcome; });
    }

    DisposableGroup subscriptions;
};

class PaymentSheet final : public TestSheet {
public:
    PaymentSheet(const std::string& title, const std::string& price) {
        Find<ui::Text>("product").SetLiteral(title);
        Find<ui::Text>("price").SetLiteral(price);
        AnswerWith("test_pay", Outcome::Succeeded);
        AnswerWith("test_decline", Outcome::Failed);
        AnswerWith("test_cancel", Outcome::Cancelled);
    }
};

class VideoSheet final : public TestSheet {
public:
    VideoSheet() {
        AnswerWith("test_close", Outcome::Cancelled);
        subscriptions += EveryFrame().Subscribe([this] { Advance(); });
    }

private:
    void Advance() {
        played += Time::Delta();
        progress.SetFill(played / VideoSeconds);
        // Rounded up, so that the count starts at 5 and shows 1 until the end: at 4.5 seconds
        // played, 0.5 remains and becomes 1.
        secondsLeft.SetText(std::to_string(static_cast<int>(std::ceil(VideoSeconds - played))));
        // Reaching the end needs no click; closing the sheet before that gives Cancelled.
        if (played >= VideoSeconds) Answer = Outcome::Succeeded;
    }

    // Both references are bound before the constructor's body runs, so they are ready when the
    // frame subscription starts.
    ui::Image& progress = Find<ui::Image>("progress");
    ui::Text& secondsLeft = Find<ui::Text>("seconds");
    float played = 0;
};

class SupportSheet final : public TestSheet {
public:
    SupportSheet() { AnswerWith("test_close", Outcome::Succeeded); }
};

// A sheet that went with its scene counts as cancelled.
Task<Outcome> AwaitAnswer(Handle<TestSheet> sheet) {
    // The handle is tested before it is followed, as the sheet may be gone by the time of this
    // check.
    co_await WaitUntil([sheet] { return !sheet || sheet->Answer; });
    if (!sheet) co_return Outcome::Cancelled;
    // Copied out before the root is removed, since the sheet may not outlive it.
    const Outcome answer = sheet->Answer.value();
    sheet->Root().Remove();
    co_return answer;
}

}  // namespace

Task<Outcome> ShowPaymentSheet(std::string title, std::string price) {
    return AwaitAnswer(ui::Template("services/payment_sheet").Create<PaymentSheet>(nullptr, title, price));
}

Task<Outcome> ShowVideoSheet() {
    return AwaitAnswer(ui::Template("services/video_sheet").Create<VideoSheet>());
}

Task<> ShowSupportSheet() {
    // Drops the outcome: closing is the only way to answer this sheet, and callers just wait for
    // it.
    return Finished(AwaitAnswer(ui::Template("services/support_sheet").Create<SupportSheet>()));
}

}  // namespace sdk
