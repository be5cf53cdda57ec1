#include "StartUpWarmUp.h"

#include "model/TextCodec.h"

#include <fontconfig/fontconfig.h>

namespace lumetrix {

StartUpWarmUp::StartUpWarmUp()
    : m_thread([] {
          // Fontconfig may be initialised from any thread; whoever comes second reuses it.
          FcInit();
          // Loads the converter's module, which stays loaded for the threads to come.
          TextCodec::GbkLength("\xe4\xb8\xad");
      })
{}

StartUpWarmUp::~StartUpWarmUp()
{
    Finish();
}

void StartUpWarmUp::Finish()
{
    if (m_thread.joinable())
        m_thread.join();
}

} // namespace lumetrix
