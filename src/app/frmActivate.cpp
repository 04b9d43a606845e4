/*
 * A fixed-size splash window with a title, a status label and a progress bar from 0 to 100.
 * Form_Load first checks that every database file sits in the application folder; if one is
 * missing it reports this and hides, otherwise it loads the log-in form and shows it unless that
 * load ended the program. Each new status text adds 10 to the bar. Timer1, started by the log-in's
 * DoLogin, adds 1 per 100 ms tick until the bar is full, then emits loadingComplete and hides the
 * splash.
 */
#include "app/frmActivate.h"

#include "app/Addresses.h"
#include "app/AppPaths.h"
#include "app/Forms.h"
#include "app/Useful.h"
#include "app/WindowPlacement.h"
#include "app/frmLogin.h"
#include "data/Schema.h"
#include "platform/Dialogs.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

namespace corvane::app {

frmActivate::frmActivate(QWidget* parent) : QWidget(parent, Qt::SplashScreen)
{
    setWindowTitle(kAppTitle);
    setObjectName(QStringLiteral("frmActivate"));
    auto* layout = new QVBoxLayout(this);
    auto* product = new QLabel(kAppTitle, this);
    QFont big = product->font();
    big.setPointSize(big.pointSize() * 2);
    big.setBold(true);
    product->setFont(big);
    product->setAlignment(Qt::AlignCenter);
    auto* loading = new QLabel(QStringLiteral("Now Loading..."), this);
    loading->setAlignment(Qt::AlignCenter);
    lblLoading = new QLabel(kAppTitle, this);
    lblLoading->setObjectName(QStringLiteral("lblLoading"));
    lblLoading->setAlignment(Qt::AlignCenter);
    pbLoad = new QProgressBar(this);
    pbLoad->setObjectName(QStringLiteral("pbLoad"));
    pbLoad->setRange(0, 100);
    pbLoad->setValue(0);
    pbLoad->setTextVisible(false);
    auto* maker = new QLabel(kMakerName, this);
    maker->setAlignment(Qt::AlignRight);
    layout->addWidget(product);
    layout->addWidget(loading);
    layout->addWidget(lblLoading);
    layout->addWidget(pbLoad);
    layout->addWidget(maker);
    // The size is fixed before centring so that the window is centred at its final size.
    setFixedSize(360, 200);
    centerOnScreen(*this);

    Timer1.setInterval(100);
    connect(&Timer1, &QTimer::timeout, this, &frmActivate::Timer1_Timer);
}

bool frmActivate::Form_Load()
{
    pbLoad->setValue(0);
    Internet_Connection = true;
    show();
    // Lets the splash paint before the file checks run.
    QApplication::processEvents();
    setStatus(QStringLiteral("Logging in"));
    QApplication::processEvents();

    bool allThere = true;
    for (const QString& file : data::databaseFiles())
        allThere = Useful::FileExists(inApplicationFolder(file)) && allThere; // every file is tested

    if (!allThere) {
        // A running timer would show the splash again on its next tick after the hide below.
        Timer1.stop();
        platform::MsgBox(QStringLiteral("Some of your databases are not in there correct directory, please re-install "
                                        "the application to ensure all databases and components are corerct.\n"
                                        "Corvane can be downloaded from ")
                             + makerHomePage(),
                         platform::Msg::Critical | platform::Msg::OKOnly, QStringLiteral("Database missing..."), this);
        hide();
        return false;
    }
    frmLogin& login = Forms::Login(); // its load may end the program (a second start)
    if (!Forms::programEnded())
        login.show();
    return true;
}

QString frmActivate::status() const
{
    return lblLoading->text();
}

void frmActivate::setStatus(const QString& caption)
{
    if (caption == lblLoading->text())
        return; // the same text again is no change
    lblLoading->setText(caption);
    lblLoading_Change();
}

void frmActivate::lblLoading_Change()
{
    // A new status adds 10: after "Logging in" the bar goes from 0 to 10.
    advance(10);
}

void frmActivate::advance(int step)
{
    // A step that would pass the maximum is dropped: the bar keeps its value.
    if (pbLoad->value() + step <= pbLoad->maximum())
        pbLoad->setValue(pbLoad->value() + step);
}

void frmActivate::Timer1_Timer()
{
    // Showing the splash at each tick keeps it on screen while loading goes on.
    show();
    advance(1);
    // From 10 the bar needs 90 ticks, about 9 seconds; the last step is 99 + 1 = 100, which the
    // maximum still allows.
    if (pbLoad->value() < pbLoad->maximum())
        return;
    Timer1.stop();
    emit loadingComplete();
    hide();
}

} // namespace corvane::app
