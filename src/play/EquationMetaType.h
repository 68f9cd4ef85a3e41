// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/Equation.h"

#include <QMetaType>
#include <QSharedPointer>

// The play models hand their equations to the window in QVariants. Equation is no QObject,
// so its shared pointer is declared to the meta-type system here, in the very words the
// formula item's header uses: the two declarations are one. Included only by the models'
// sources, so that no file sees both.
Q_DECLARE_METATYPE(QSharedPointer<Equation>)
