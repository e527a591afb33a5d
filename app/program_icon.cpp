#include "program_icon.h"

#include <QPixmap>

static void loadIconResources()
{
    Q_INIT_RESOURCE(icons);
}

namespace quivrel {

QIcon programIcon()
{
    static const QIcon icon = [] {
        loadIconResources(); // the icons live in a static library
        QIcon result;
        for (int size : {16, 32, 48, 64, 128, 256})
            result.addPixmap(QPixmap(QStringLiteral(":/icons/quivrel-%1.png").arg(size)));
        return result;
    }();
    return icon;
}

} // namespace quivrel
