#include "inputsys/InputSystemUIInputModule.h"

#include "engine/core/TypeRegistry.h"

namespace inputsys {

ENGINE_REGISTER_TYPE(InputSystemUIInputModule)

}  // namespace inputsys
