#include "record.h"

namespace dromik::record::detail {

std::string where(std::string_view label, std::string_view key)
{
    std::string text(label);
    text += '.';
    text += key;
    return text;
}

} // namespace dromik::record::detail
