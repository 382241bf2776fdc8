import QtQuick
import QtQuick.Layouts
import Dromik
import Dromik.Consolidacao

// Step 2: the chosen container and the photos of it empty (photos 1 to 3).
ColumnLayout {
    id: etapa

    property ConsolidacaoUnificadaTela tela: null

    spacing: 10

    ResumoContainer { Layout.fillWidth: true; tela: etapa.tela }

    SecaoFotos {
        Layout.fillWidth: true
        tela: etapa.tela
        indices: [0, 1, 2]
        instrucao: L.t("Tire as 3 fotos correspondentes ao contêiner vazio e ao interior.",
                       "Tome las 3 fotos correspondientes al contenedor vacío y su interior.",
                       "Take the 3 photos corresponding to the empty container and interior.")
        pendente: L.t("Selecione um contêiner e registre as fotos 1, 2 e 3.",
                      "Seleccione un contenedor y registre las fotos 1, 2 y 3.",
                      "Select a container and register photos 1, 2 and 3.")
    }
}
