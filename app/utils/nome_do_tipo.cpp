/*
 * Turns the dynamic type of a caught error into readable text, falling back to the runtime's own
 * name where it cannot be demangled.
 */
#include "nome_do_tipo.h"

#include <cstdlib>
#include <memory>
#include <typeinfo>

#if __has_include(<cxxabi.h>)
#include <cxxabi.h>
#endif

namespace dromik {

QString nomeDoTipo(const std::exception &erro)
{
    const char *interno = typeid(erro).name();
#if __has_include(<cxxabi.h>)
    int estado = 0;
    // The demangler allocates its text with malloc, hence free as the deleter.
    const std::unique_ptr<char, decltype(&std::free)> legivel(abi::__cxa_demangle(interno, nullptr, nullptr, &estado),
                                                              &std::free);
    if (estado == 0 && legivel)
        return QString::fromUtf8(legivel.get());
#endif
    return QString::fromUtf8(interno);
}

} // namespace dromik
