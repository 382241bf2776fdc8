#pragma once

#include <QObject>

#include <memory>
#include <typeindex>
#include <unordered_map>

namespace dromik {

class SessaoUsuario;

// What screens keep from one visit to the next (the trip a hub works on, say), in one place: one value per
// type, made empty on first use, all dropped at every change of session so that the next clerk never sees
// the last one's. A screen's state is a plain struct of its own; this registry is the only home it needs.
class EstadosDeTela : public QObject
{
    Q_OBJECT

public:
    // Cleared whenever `sessao` changes hands (a login, a refused one, a logout).
    explicit EstadosDeTela(SessaoUsuario *sessao, QObject *parent = nullptr);

    // The kept value of type T, made with T{} the first time after a clear. The reference lasts until the
    // next clear: hold it for the length of a call, not across a wait.
    template<class T> [[nodiscard]] T &de()
    {
        std::shared_ptr<void> &valor = m_estados[std::type_index(typeid(T))];
        if (!valor)
            valor = std::make_shared<T>();
        return *static_cast<T *>(valor.get());
    }

    void limpar();

Q_SIGNALS:
    void limpos();

private:
    std::unordered_map<std::type_index, std::shared_ptr<void>> m_estados;
};

} // namespace dromik
