/*
 * Looks up the documents of parameters and qualities by type. Nothing is kept between calls, and
 * the pointers lead into the content, so a caller tests them for null and never deletes them.
 */
#include "client/meta_features/arsenal/parameter_system.h"

#include "client/core/content/content_system.h"

namespace Tavrin::Ostra::Client {

OSTRA_SYSTEM(ParameterSystem);

const ParameterContentDataDocument* ParameterSystem::GetParameterContent(ParameterType parameterType) {
    return GetContent<ParameterContentDataCollection>().GetParameterByType(parameterType);
}

const QualityContentDataDocument* ParameterSystem::GetQualityContent(QualityType qualityType) {
    return GetContent<QualityContentDataCollection>().GetQualityByType(qualityType);
}

}  // namespace Tavrin::Ostra::Client
