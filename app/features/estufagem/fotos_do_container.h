#pragma once

#include "components/controles/fonte_de_fotos.h"

#include <QByteArray>
#include <QCoroTask>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QtQmlIntegration>

#include <array>
#include <optional>

namespace dromik {

class AcaoOcupada;
class Api;
class EstufagemModel;
class UiPort;
struct Servicos;

// The chosen container's six photos on the stuffing screen: loaded from the server when the clerk opens the
// sheet, changed there (a new picture from the camera or the gallery, or one dropped) and sent back when it
// closes. An answer for a container no longer chosen changes nothing.
class FotosDoContainer : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("part of the stuffing screen")
    // Photo loads and saves under way, and the chosen container's units load: the photo button and
    // CONFIRMAR wait for them.
    Q_PROPERTY(int operacoesFotos READ operacoesFotos NOTIFY changed)
    Q_PROPERTY(bool podeAbrirFotos READ podeAbrirFotos NOTIFY changed)
    // The photo sheet's six tiles: slot (1 to 6), rotulo, estado ("local" or "pendente") and endereco.
    Q_PROPERTY(QVariantList fotosTiles READ fotosTiles NOTIFY changed)

public:
    using Foto = std::optional<QByteArray>; // a container photo as the camera, the file or the server gave it
    static constexpr int quantidadeFotos = 6;

    // The photos of the container `model` has chosen. The button also waits for `cargaDoContainer` (the
    // chosen container's units load) and for `confirmacao` (CONFIRMAR's flow).
    FotosDoContainer(const Servicos &servicos, EstufagemModel *model, const AcaoOcupada *cargaDoContainer,
                     const AcaoOcupada *confirmacao);
    ~FotosDoContainer() override;

    // The slots 1 to 6.
    [[nodiscard]] const std::array<Foto, quantidadeFotos> &imagens() const { return m_fotos; }
    [[nodiscard]] bool fotosAlteradas() const { return m_fotosAlteradas; }
    [[nodiscard]] int operacoesFotos() const;
    [[nodiscard]] bool podeAbrirFotos() const;
    [[nodiscard]] QVariantList fotosTiles() const;

    // Fills the slots from the server's photo record (emptying them all first when asked); a slot the
    // record has no photo for keeps its own. False, the slots untouched and the clerk told, when the photos
    // failed to load (or the container changed meanwhile).
    [[nodiscard]] QCoro::Task<bool> carregarFotosDoBookingItem(bool limparAntes = false);
    // Sends the six slots when they were changed; once saved, reloads them.
    [[nodiscard]] QCoro::Task<> updBookingItem();
    void addImageFoto(int slot, QByteArray foto);
    void removeImageFoto(int slot, int indice);

    // The photo button: loads the photos, then asks the screen to open the sheet.
    Q_INVOKABLE void abrirFotos();
    [[nodiscard]] QCoro::Task<> doAbrirFotos();
    // The sheet closed, however it closed.
    Q_INVOKABLE void fotosFechadas();
    // A slot's empty tile: a new picture from the camera or the gallery.
    Q_INVOKABLE void adicionarFoto(int slot);
    [[nodiscard]] QCoro::Task<> doAdicionarFoto(int slot);
    Q_INVOKABLE void removerFoto(int slot) { removeImageFoto(slot, 0); }

    // A new container (or none): the slots empty, nothing changed.
    void esquecer();

Q_SIGNALS:
    void changed();
    // The photos are loaded: the screen opens the photo sheet.
    void abrirFolhaFotos();

private:
    // The toast of a load that found stored photos it could not read, by their numbers.
    [[nodiscard]] static QString textoFotosIlegiveis(const QStringList &numeros);

    Api &m_api;
    UiPort *m_ui;
    EstufagemModel *m_model;
    const AcaoOcupada *m_cargaDoContainer;
    const AcaoOcupada *m_confirmacao;
    AcaoOcupada *m_operacoesFotos;
    AcaoOcupada *m_obtencaoFoto; // one picture asked of the camera at a time
    std::array<Foto, quantidadeFotos> m_fotos;
    // The server's texts of the slots the last load could not read: sent back as they came, unless the clerk
    // puts a photo there.
    std::array<std::optional<QString>, quantidadeFotos> m_naoCarregadas;
    bool m_fotosAlteradas = false;
    FonteDeFotos m_fonteDeFotos;
};

} // namespace dromik
