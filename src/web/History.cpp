#include "web/History.h"

namespace corvane::web {

void History::AddSiteToHistory(const QString&, const QString&) {}

} // namespace corvane::web
