// SPDX-License-Identifier: GPL-3.0-or-later
#include "ZU_Errors.h"

#include "ZU_StringUtils.h"

namespace {

// Gives the exceptions their message texts and raises a failed check through ZuAssertionFailed,
// which throws and so never returns to the caller.
std::string FormatAssertion(const std::string& message, const std::string& unit, int line)
{
    return message + " (" + unit + ", line " + std::to_string(line) + ")";
}

} // namespace

// The base is built before the fields, so FormatAssertion reads the parameters before they are
// moved from.
EAssertionFailed::EAssertionFailed(std::string message, std::string unit, int line)
    : EZUError(FormatAssertion(message, unit, line)), FMessage(std::move(message)), FUnit(std::move(unit)),
      FLine(line)
{
}

EListError::EListError(long long index) : EZUError("List index out of bounds (" + std::to_string(index) + ")")
{
}

EConvertError::EConvertError(const std::string& text)
    : EZUError("'" + QuoteForMessage(text) + "' is not a valid integer value")
{
}

void ZuAssertionFailed(const std::string& message, std::string_view unit, int line)
{
    throw EAssertionFailed(message, std::string(unit), line);
}
