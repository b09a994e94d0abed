// The texts of the core (UTF-8 std::string) where Qt draws them.
#pragma once

#include <QString>
#include <string>

namespace zirvan::ui {

// A core text (UTF-8) as a QString.
inline QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

}  // namespace zirvan::ui
