#pragma once

#include "core/IListenerClear.h"
#include "core/IListenerDisableObjects.h"
#include "core/IListenerExecute.h"
#include "core/IListenerNext.h"
#include "core/IListenerReset.h"
#include "core/IListenerStart.h"

// Everything a level pool usually listens to, in one name. No operation of its own.
class IlistenerGenericPool : public IListenerClear,
                             public IListenerDisableObjects,
                             public IListenerExecute,
                             public IListenerNext,
                             public IListenerReset,
                             public IListenerStart {};
