#include "support/Locations.h"

QString SourcePath(const QString& name) {
    return SOURCE_DIR "/" + name;
}

QString StagePath(const QString& name) {
    return STAGE_DIR "/" + name;
}
