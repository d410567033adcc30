#pragma once
// The strip along the bottom of the window: version, demo badge, counts and
// the live, demo or location state. It only reads the view model, apart from
// its two buttons.

#include <QWidget>

namespace orvanescope {

class OrvanescopeViewModel;
class PillButton;

class StatusBarView : public QWidget {
    Q_OBJECT
public:
    explicit StatusBarView(OrvanescopeViewModel& vm, QWidget* parent = nullptr);

    // For tests and the screenshot review.
    PillButton* versionBadge() const { return version_; }
    PillButton* demoBadge() const { return demoBadge_; }
    PillButton* countsLine() const { return counts_; }
    PillButton* demoNote() const { return demoNote_; }
    PillButton* liveIndicator() const { return live_; }
    QWidget* locationPrompt() const { return prompt_; }
    QWidget* grantAccessButton() const { return grant_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void refresh();

    OrvanescopeViewModel& vm_;
    PillButton* version_ = nullptr;
    PillButton* demoBadge_ = nullptr;
    PillButton* counts_ = nullptr;
    PillButton* demoNote_ = nullptr;
    PillButton* live_ = nullptr;
    QWidget* prompt_ = nullptr;
    QWidget* grant_ = nullptr;
};

}  // namespace orvanescope
