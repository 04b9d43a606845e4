#include "app/frmLogin.h"

namespace corvane::app {

frmLogin::frmLogin(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmLogin"));
    setWindowTitle(QStringLiteral("Login"));
    resize(320, 240);
}

} // namespace corvane::app
