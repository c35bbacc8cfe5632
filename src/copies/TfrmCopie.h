#pragma once

#include "SafetyCopy.h"

#include <QDialog>

class CopiesModel;
class CopyKeeper;
class QLabel;
class QTableView;
class QToolButton;
class StatusLine;

// The safety copies window: the copies of both places, a copy made now, a copy restored (the state
// before saved first, so that the restore can be undone), the copies folder opened, and the choice
// of the second place.
class TfrmCopie : public QDialog {
    Q_OBJECT
public:
    TfrmCopie(CopyKeeper& keeper, QWidget* parent);

    QLabel* imgLogo;
    QToolButton* cmdCopia;
    QToolButton* cmdRipristina;
    QToolButton* cmdApri;
    QToolButton* cmdSeconda;
    QToolButton* cmdNessuna;
    QToolButton* cmdGuida;
    QToolButton* cmdEsci;
    QLabel* lblIstruzioni;
    QTableView* grdCopie;
    QLabel* lblSeconda;
    QLabel* panInfo;

protected:
    void reject() override;

private:
    void cmdCopiaClick();
    void cmdRipristinaClick();
    void cmdApriClick();
    void cmdSecondaClick();
    void cmdNessunaClick();
    // The list and the commands as the copies and the keeper now stand.
    void refresh();
    // The copy of the chosen row; empty when no row is chosen.
    const SafetyCopy::Listed* chosen() const;

    CopyKeeper& m_keeper;
    CopiesModel* m_copies;
    StatusLine* m_status;
    bool m_restoring = false;
};
