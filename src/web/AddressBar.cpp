#include "web/AddressBar.h"

#include "skin/Twips.h"

#include <QComboBox>
#include <QFontMetricsF>
#include <QLineEdit>

namespace corvane::web {

namespace {
// The caption of the timed refresh: the "refresh" label and the period box
// sit in its gaps.
const QString kRefreshCaption = QStringLiteral("Auto") + QString(11, QLatin1Char(' ')) + QStringLiteral("every") +
                                QString(9, QLatin1Char(' ')) + QStringLiteral("seconds");
// Where, in twips from the caption's left edge, "every" starts: past the
// "refresh" label (520 + 690) and clear of the period box (at 1920).
constexpr double kEveryAtTwips = 1305;
} // namespace

AddressBar::AddressBar(QWidget* surface, const std::function<void()>& reset)
    : back(surface, QStringLiteral("imgBack"), QStringLiteral("imgBackOver"), QStringLiteral("back"),
           skin::Hover::ShowOnly, reset, QStringLiteral("Back")),
      forward(surface, QStringLiteral("imgForward"), QStringLiteral("imgForwardOver"), QStringLiteral("forward"),
              skin::Hover::ShowOnly, reset, QStringLiteral("Forward")),
      cmbType(new QComboBox(surface)),
      cmbAddress(new QComboBox(surface)),
      txtAddress(new QLineEdit(surface)),
      imgCheck(new skin::SkinImage(surface, QStringLiteral("imgCheck"), QStringLiteral("check.png"))),
      imgCheckChecked(
          new skin::SkinImage(surface, QStringLiteral("imgCheckChecked"), QStringLiteral("check_checked.png"))),
      lblRefresh1(new skin::SkinImage(surface, QStringLiteral("lblRefresh1"))),
      lblRefresh2(new skin::SkinImage(surface, QStringLiteral("lblRefresh2"))),
      txtRefresh(new QLineEdit(surface)),
      imgHelp(new skin::SkinImage(surface, QStringLiteral("imgHelp"), QStringLiteral("help.png")))
{
    cmbType->setObjectName(QStringLiteral("cmbType"));
    cmbType->addItems({QStringLiteral("Web"), QStringLiteral("MSN"), QStringLiteral("File"), QStringLiteral("Search")});
    cmbAddress->setObjectName(QStringLiteral("cmbAddress"));
    cmbAddress->setEditable(true);
    cmbAddress->setInsertPolicy(QComboBox::NoInsert);
    txtAddress->setObjectName(QStringLiteral("txtAddress"));
    txtAddress->setFrame(false);
    txtAddress->raise(); // over the combo box, its drop-down button left free
    imgCheckChecked->hide();
    lblRefresh1->setText(kRefreshCaption);
    lblRefresh1->setTextFormat(Qt::PlainText);
    lblRefresh2->setText(QStringLiteral("refresh"));
    lblRefresh2->setCursor(Qt::PointingHandCursor);
    lblRefresh2->setProperty("skinRole", QStringLiteral("link"));
    lblRefresh2->raise();
    txtRefresh->setObjectName(QStringLiteral("txtRefresh"));
    txtRefresh->setText(QStringLiteral("60"));
    txtRefresh->setEnabled(false);
    txtRefresh->setAlignment(Qt::AlignCenter);
    txtRefresh->raise();
    imgCheck->raise();
    imgCheckChecked->raise();
    imgHelp->setToolTip(QStringLiteral("Help"));
    fitRefreshCaption();
}

void AddressBar::fitRefreshCaption()
{
    // The extra space each blank gets, found by measuring: how the font
    // spreads a run of blanks is its own affair.
    QFont font = lblRefresh1->font();
    const QString lead = kRefreshCaption.left(kRefreshCaption.indexOf(QStringLiteral("every")));
    const double target = kEveryAtTwips / skin::kTwipsPerPixel;
    double low = 0;
    double high = target;
    for (int step = 0; step < 20; ++step) {
        const double mid = (low + high) / 2;
        font.setWordSpacing(mid);
        (QFontMetricsF(font).horizontalAdvance(lead) < target ? low : high) = mid;
    }
    font.setWordSpacing(low);
    lblRefresh1->setFont(font);
}

} // namespace corvane::web
