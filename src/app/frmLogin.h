#pragma once

#include <QWidget>

namespace corvane::app {

// The log-in form.
class frmLogin : public QWidget {
    Q_OBJECT
public:
    explicit frmLogin(QWidget* parent = nullptr);
};

} // namespace corvane::app
