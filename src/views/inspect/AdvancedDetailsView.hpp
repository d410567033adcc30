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

namespace orvanescope {

class OrvanescopeViewModel;

// The rows of the element table, painted: each row as tall as its most
// wrapped cell, a divider under every row. Its height follows its width.
class InformationElementTable : public QWidget {
    Q_OBJECT
public:
    explicit InformationElementTable(QWidget* parent = nullptr);
    void setElements(std::vector<InformationElement> elements);
    const std::vector<InformationElement>& elements() const { return elements_; }
    // The height of one row (without its divider) at a table width.
    int rowHeight(const InformationElement& element, int tableWidth) const;

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<InformationElement> elements_;
};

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
    // The rows shown, one per kept element, in order.
    InformationElementTable* elementTable() const { return rows_; }
    const std::vector<InformationElement>& shownElements() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void refresh();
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
    QWidget* elementEmpty_ = nullptr;
    QLabel* sentence_ = nullptr;
    QPushButton* grant_ = nullptr;
    QLineEdit* filterField_ = nullptr;
    QLabel* count_ = nullptr;
    InformationElementTable* rows_ = nullptr;
};

}  // namespace orvanescope
