import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Dromik
import Dromik.Consolidacao

// Step 5: the export seal and the photo of it.
ColumnLayout {
    id: etapa

    property ConsolidacaoUnificadaTela tela: null

    spacing: 0

    Input {
        objectName: "selo"
        recebeLeitura: true
        Layout.fillWidth: true
        label: L.t("Selo de Exportação", "Sello de Exportación", "Export Seal")
        suffixIcon: "qr_code_scanner"
        text: etapa.tela ? etapa.tela.modelo.container.seloTexto : ""
        onTextEdited: texto => {
            if (etapa.tela)
                etapa.tela.digitarSelo(texto)
        }
    }

    SecaoFotos {
        Layout.fillWidth: true
        Layout.topMargin: 12
        tela: etapa.tela
        indices: [5]
        instrucao: L.t("Tire a foto final do selo colocado no contêiner.",
                       "Tome la foto final del sello colocado en el contenedor.",
                       "Take the final photo of the seal placed on the container.")
        pendente: L.t("Registre a foto 6.", "Registre la foto 6.", "Register photo 6.")
    }

    BotaoEtapa { Layout.fillWidth: true; Layout.topMargin: 10; tela: etapa.tela; numero: 5 }

    CaixaPendencias {
        Layout.fillWidth: true
        Layout.topMargin: 10
        textos: etapa.tela && etapa.tela.seloEmBranco ? [L.t("Informe o selo de exportação.", "Ingrese el sello.",
                                               "Enter export seal.")] : []
    }
}
