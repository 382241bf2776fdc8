import QtQuick
import Dromik
import Dromik.Consolidacao

// The capture sheet of a wizard photo section: one input per photo, two on a row (one for a single photo).
FolhaDeFotos {
    id: folha

    property ConsolidacaoUnificadaTela tela: null
    property var indices: []

    readonly property int revisao: tela ? tela.revisao : -1

    objectName: "folhaFotos" + indices.join("")
    tiles: tela && revisao >= 0 && visible ? tela.fotosDaSecao(indices) : []
    porLinha: indices.length > 1 ? 2 : 1

    onAdicionar: indice => folha.tela.adicionarFoto(indice)
    onRemover: indice => folha.tela.removerFoto(indice)
}
