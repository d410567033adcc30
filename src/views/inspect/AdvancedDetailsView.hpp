#pragma once
// The "Advanced Details" pane: the decoded beacon elements of the selected
// access point as a four-column table, narrowed by a filter text of the
// pane's own. Without elements it says why, from the location authorization,
// and offers to ask for the permission.

#include <QWidget>

#include <string>
#include <vector>

#include "core/wifi/AccessPoint.hpp"

class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QStackedLayout;
class QVBoxLayout;

namespace orvanescope {

class OrvanescopeViewModel;

class AdvancedDetailsView : public QWidget {
    Q_OBJECT
public:
    explicit AdvancedDetailsView(OrvanescopeViewModel& vm, QWidget* parent = nullptr);

    const std::string& filterQuery() const { return filterQuery_; }
    // The elements the current filter text keeps, in list order.
    std::vector<InformationElement> filteredElements(const std::vector<InformationElement>& elements) const;

    // For tests and the screenshot review.
    bool isShowingNoSelection() const;
    bool isShowingElementEmptyState() const;
    QLineEdit* filterField() const { return filterField_; }
    QLabel* countLabel() const { return count_; }
    QLabel* emptyStateSentence() const { return sentence_; }
    QPushButton* grantButton() const { return grant_; }
    // The rows shown, one widget per kept element, in order.
    const std::vector<QWidget*>& rowWidgets() const { return rows_; }
    const std::vector<InformationElement>& shownElements() const { return shown_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void refresh();
    void showRows(const std::vector<InformationElement>& kept);
    QWidget* makeHeader(QWidget* parent);
    QWidget* makeElementEmptyState(QWidget* parent);
    QWidget* makeFooter(QWidget* parent);

    OrvanescopeViewModel& vm_;
    std::string filterQuery_;

    QStackedLayout* pages_ = nullptr;
    QWidget* noSelection_ = nullptr;
    QWidget* table_ = nullptr;
    QStackedLayout* body_ = nullptr;
    QScrollArea* scroll_ = nullptr;
    QVBoxLayout* rowsColumn_ = nullptr;
    QWidget* elementEmpty_ = nullptr;
    QLabel* sentence_ = nullptr;
    QPushButton* grant_ = nullptr;
    QLineEdit* filterField_ = nullptr;
    QLabel* count_ = nullptr;
    std::vector<QWidget*> rows_;
    std::vector<InformationElement> shown_;
    bool hasShownRows_ = false;
};

}  // namespace orvanescope
