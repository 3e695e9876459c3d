// What a screen reader calls the controls of the teacher's class windows: «Создать класс»,
// «Успеваемость» and a pupil's hand-in. One table per window.
#pragma once

class QWidget;

namespace kuzbrik {

void nameCreateClassControls(QWidget& dialog);
void nameClassProgressControls(QWidget& window);
void nameHandInControls(QWidget& window);

} // namespace kuzbrik
