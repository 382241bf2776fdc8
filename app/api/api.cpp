#include "api.h"

#include <memory>

namespace dromik {

namespace {

std::unique_ptr<Api> &single()
{
    static std::unique_ptr<Api> api;
    return api;
}

} // namespace

Api::Api(LoginCompletoV3 dados, QObject *parent)
    : QObject(parent)
    , dados(std::move(dados))
{ }

Api &Api::create(const LoginCompletoV3 &dados)
{
    if (!single())
        single() = std::make_unique<Api>(dados);
    return *single();
}

Api *Api::instance()
{
    return single().get();
}

} // namespace dromik
