// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target for the reader of typed lines: any bytes, read as UTF-8, must be read without a
// crash, a hang or a sanitizer report; a line read prints back (EquationText) to a text that
// reads as the same tree, and a line not read names its problem at a place inside the text.
#include "model/EquationParser.h"
#include "model/EquationText.h"
#include "model/SameReading.h"

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {
void require(bool condition) {
    if (!condition) {
        std::abort();
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const QString text =
        QString::fromUtf8(reinterpret_cast<const char *>(data), static_cast<int>(size));
    const EquationParser::Reading reading = EquationParser::read(text);
    if (!reading.equation) {
        require(reading.problem != EquationParser::Problem::None);
        require(reading.position >= 0 && reading.length >= 0);
        require(reading.position + reading.length <= text.size());
        require(!EquationParser::message(reading.problem).isEmpty());
        return 0;
    }
    require(reading.problem == EquationParser::Problem::None);
    const QString printed = EquationText::display(*reading.equation);
    // The printed form puts blanks around every sign: several times the typed length at most.
    const EquationParser::Reading again = EquationParser::read(
        printed, EquationParser::letters(*reading.equation), 8 * EquationParser::kMostCharacters);
    require(again.equation && SameReading::equal(*again.equation, *reading.equation));
    // The printed form is stable: printing the tree read back gives the same text.
    require(EquationText::display(*again.equation) == printed);
    return 0;
}
