<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>AnswerSender</name>
    <message>
        <source>Answers are kept on this computer and sent when the class server can be reached: %1</source>
        <translation>Las respuestas se guardan en este ordenador y se enviarán al servidor de la clase cuando se pueda conectar con él: %1</translation>
    </message>
</context>
<context>
    <name>ClassView</name>
    <message>
        <source>The folder cannot be read: %1.</source>
        <translation>No se puede leer la carpeta: %1.</translation>
    </message>
    <message>
        <source>There are no pupils&apos; folders in this folder. Each pupil has a folder of their own inside it, where they start pelomar.</source>
        <translation>En esta carpeta no hay carpetas de alumnos. Cada alumno tiene dentro su propia carpeta, en la que inicia pelomar.</translation>
    </message>
    <message>
        <source>The history cannot be read: %1.</source>
        <translation>No se puede leer el historial: %1.</translation>
    </message>
    <message>
        <source>no file was chosen</source>
        <translation>no se eligió ningún archivo</translation>
    </message>
    <message>
        <source>The class server holds no class %1 that %2 may read.</source>
        <translation>El servidor de clase no tiene ninguna clase %1 que %2 pueda leer.</translation>
    </message>
    <message>
        <source>%1 The table shows the class as it was read last; it is read again every few seconds.</source>
        <translation>%1 La tabla muestra la clase tal como se leyó por última vez; se vuelve a leer cada pocos segundos.</translation>
    </message>
    <message>
        <source>%1 It is tried again every few seconds.</source>
        <translation>%1 Se vuelve a intentar cada pocos segundos.</translation>
    </message>
    <message>
        <source>The answers cannot be read from the class server: %1</source>
        <translation>No se pueden leer las respuestas del servidor de clase: %1</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Practise solving equations in letters step by step: pick the correct next step out of
up to four candidates, and read why a wrong one is wrong.

Scores are kept in score.json in the folder pelomar is started from; start it from a
separate folder for each learner.

Toolkit options such as -platform, -reverse and -style are also accepted.</source>
        <translation>Practica paso a paso la resolución de ecuaciones literales: elige el paso siguiente correcto
entre hasta cuatro candidatos y lee por qué uno incorrecto está mal.

Las puntuaciones se guardan en score.json, en la carpeta desde la que se inicia pelomar;
usa una carpeta distinta para cada alumno.

También se aceptan opciones de Qt como -platform, -reverse y -style.</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for the options.</source>
        <translation>Prueba &apos;%1 --help&apos; para ver las opciones.</translation>
    </message>
    <message>
        <source>Shows this help.</source>
        <translation>Muestra esta ayuda.</translation>
    </message>
    <message>
        <source>takes no arguments, but was given %1</source>
        <translation>no admite argumentos, pero ha recibido %1</translation>
    </message>
    <message>
        <source>needs a graphical display for its window, but none was found (is DISPLAY set?)</source>
        <translation>necesita una pantalla gráfica para su ventana, pero no ha encontrado ninguna (¿está definida DISPLAY?)</translation>
    </message>
    <message>
        <source>Opens the class overview of the class on the class server that FILE describes (host, database, class, the teacher&apos;s user name and password file).</source>
        <translation>Abre la vista de la clase en el servidor de clase que describe FILE (servidor, base de datos, clase, nombre de usuario y archivo de contraseña del docente).</translation>
    </message>
    <message>
        <source>--class-server takes one file and nothing besides it</source>
        <translation>--class-server admite un solo archivo y nada más</translation>
    </message>
    <message>
        <source>Sends the answers to the class server that FILE describes (without it, pelomar-server.conf in the folder pelomar is started from, when there is one).</source>
        <translation>Envía las respuestas al servidor de la clase que describe FILE (sin esta opción, al de pelomar-server.conf en la carpeta desde la que se inicia pelomar, si existe).</translation>
    </message>
</context>
<context>
    <name>EquationInfo</name>
    <message>
        <source>&lt;p&gt;The above equation is to be solved for the variable </source>
        <translation>&lt;p&gt;En la ecuación de arriba hay que despejar la incógnita </translation>
    </message>
    <message>
        <source>Choose the (only) correct answer for the given equation from the available buttons.&lt;/p&gt;</source>
        <translation>Elige entre los botones la (única) respuesta correcta para esta ecuación.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;An addition can be solved by &lt;b&gt;subtracting&lt;/b&gt; the term in question from both sides of the equals sign. The term then disappears from the original side. So it has to be subtracted from the &apos;target&apos; side, not added to it.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Una suma se resuelve &lt;b&gt;restando&lt;/b&gt; el sumando en cuestión en los dos miembros de la ecuación. Así desaparece del miembro original. Por tanto, en el miembro de «destino» hay que restarlo, no sumarlo.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;A multiplication can be solved by &lt;b&gt;dividing&lt;/b&gt; both sides of the equals sign by the factor in question. The factor then disappears from the original side. So the &apos;target&apos; side has to be divided by it, not multiplied by it.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Una multiplicación se resuelve &lt;b&gt;dividiendo&lt;/b&gt; los dos miembros de la ecuación entre el factor en cuestión. Así el factor desaparece del miembro original. Por tanto, el miembro de «destino» hay que dividirlo entre él, no multiplicarlo.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;A subtraction can be solved by &lt;b&gt;adding&lt;/b&gt; the term in question to both sides of the equals sign. The term then disappears from the original side. So it has to be added to the &apos;target&apos; side, not subtracted from it.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Una resta se resuelve &lt;b&gt;sumando&lt;/b&gt; el término en cuestión a los dos miembros de la ecuación. Así el término desaparece del miembro original. Por tanto, hay que sumarlo al miembro de «destino», no restarlo.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;A division can be solved by &lt;b&gt;multiplying&lt;/b&gt; both sides of the equals sign by the divisor (the lower part of the fraction). The divisor then disappears from the original side. So the &apos;target&apos; side has to be multiplied by it.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Una división se resuelve &lt;b&gt;multiplicando&lt;/b&gt; los dos miembros de la ecuación por el divisor (el denominador de la fracción). Así el divisor desaparece del miembro original. Por tanto, el miembro de «destino» hay que multiplicarlo por él.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;When solving a &lt;b&gt;square&lt;/b&gt;, the other side of the equation has been &lt;b&gt;squared&lt;/b&gt;.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Al resolver un &lt;b&gt;cuadrado&lt;/b&gt;, el otro miembro de la ecuación se ha &lt;b&gt;elevado al cuadrado&lt;/b&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;A square can be solved by taking the &lt;b&gt;square root&lt;/b&gt; of both sides of the equals sign. The square then disappears from the original side, and the &apos;target&apos; side ends up under a square root.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Un cuadrado se resuelve sacando la &lt;b&gt;raíz cuadrada&lt;/b&gt; de los dos miembros de la ecuación. Así el cuadrado desaparece del miembro original, y el miembro de «destino» queda dentro de una raíz cuadrada.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;When solving a &lt;b&gt;square root&lt;/b&gt;, we have taken the square root of the other side of the equation.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Al resolver una &lt;b&gt;raíz cuadrada&lt;/b&gt;, hemos sacado la raíz cuadrada del otro miembro de la ecuación.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;A square root can be solved by &lt;b&gt;squaring&lt;/b&gt; both sides of the equals sign. The square root then disappears from the original side, and the &apos;target&apos; side is squared.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Una raíz cuadrada se resuelve &lt;b&gt;elevando al cuadrado&lt;/b&gt; los dos miembros de la ecuación. Así la raíz cuadrada desaparece del miembro original, y el miembro de «destino» queda elevado al cuadrado.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;In order to avoid mistakes like this one, you should prefer moving the subtrahend to the other side.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Para evitar errores como este, es mejor pasar el sustraendo al otro miembro.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;In order to avoid mistakes like this one, you should prefer moving the divisor to the other side.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Para evitar errores como este, es mejor pasar el divisor al otro miembro.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The inverse operation of addition is subtraction.&lt;/p&gt;</source>
        <translation>&lt;p&gt;La operación inversa de la suma es la resta.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The inverse operation of multiplication is division.&lt;/p&gt;</source>
        <translation>&lt;p&gt;La operación inversa de la multiplicación es la división.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The inverse operation of subtraction is addition.&lt;/p&gt;</source>
        <translation>&lt;p&gt;La operación inversa de la resta es la suma.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The inverse operation of division is multiplication.&lt;/p&gt;</source>
        <translation>&lt;p&gt;La operación inversa de la división es la multiplicación.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;We have to solve the addition first, because the product binds more strongly and has to be seen as one summand of the (&apos;outer&apos;) sum.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Primero hay que resolver la suma, porque el producto tiene prioridad y cuenta como un solo sumando de la suma («exterior»).&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;We have to solve the subtraction first, because the product binds more strongly and has to be seen as one part of the (&apos;outer&apos;) subtraction.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Primero hay que resolver la resta, porque el producto tiene prioridad y cuenta como un solo término de la resta («exterior»).&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;We have to solve the addition first, because the division binds more strongly and has to be seen as one summand of the (&apos;outer&apos;) sum.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Primero hay que resolver la suma, porque la división tiene prioridad y cuenta como un solo sumando de la suma («exterior»).&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;We have to solve the subtraction first, because the division binds more strongly and has to be seen as one part of the (&apos;outer&apos;) subtraction.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Primero hay que resolver la resta, porque la división tiene prioridad y cuenta como un solo término de la resta («exterior»).&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;We have to solve the multiplication first, because it contains the addition as one factor (in brackets).&lt;/p&gt;</source>
        <translation>&lt;p&gt;Primero hay que resolver la multiplicación, porque contiene la suma como uno de sus factores (entre paréntesis).&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;We have to solve the division first, because it contains the addition as just one part (above or below the fraction bar).&lt;/p&gt;</source>
        <translation>&lt;p&gt;Primero hay que resolver la división, porque contiene la suma solo como una de sus partes (encima o debajo de la raya de fracción).&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;We have to solve the multiplication first, because it contains the subtraction as one factor (in brackets).&lt;/p&gt;</source>
        <translation>&lt;p&gt;Primero hay que resolver la multiplicación, porque contiene la resta como uno de sus factores (entre paréntesis).&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;We have to solve the division first, because it contains the subtraction as just one part (above or below the fraction bar).&lt;/p&gt;</source>
        <translation>&lt;p&gt;Primero hay que resolver la división, porque contiene la resta solo como una de sus partes (encima o debajo de la raya de fracción).&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;u&gt;As a rule, we have to apply the inverse operation to move a term to the other side.&lt;/u&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;u&gt;Regla: para pasar un término al otro miembro, hay que aplicar la operación inversa.&lt;/u&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;u&gt;As a rule, we have to apply the inverse operation to move a term to the other side. But we must not forget that the remaining part may keep a minus sign, so it is safer to do as suggested above.&lt;/u&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;u&gt;Regla: para pasar un término al otro miembro, hay que aplicar la operación inversa. Pero no debemos olvidar que la parte que queda puede conservar un signo menos; por eso es más seguro hacerlo como se propone arriba.&lt;/u&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;u&gt;As a rule, we want to get our variable out of a divisor whenever we can.&lt;/u&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;u&gt;Regla: siempre que se pueda, sacamos nuestra incógnita del denominador.&lt;/u&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;u&gt;As a rule, we have to apply the (correct!) inverse operation to move a term to the other side.&lt;/u&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;u&gt;Regla: para pasar un término al otro miembro, hay que aplicar la operación inversa (¡la correcta!).&lt;/u&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;u&gt;As a rule, multiplication and division take precedence over addition and subtraction.&lt;/u&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;u&gt;Regla: la multiplicación y la división tienen prioridad sobre la suma y la resta.&lt;/u&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;u&gt;As a rule, we have to obey the order of operations and solve the outermost one first.&lt;/u&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;u&gt;Regla: hay que respetar la jerarquía de las operaciones y resolver primero la más exterior.&lt;/u&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;No current solve strategy could be found.&lt;/p&gt;</source>
        <translation>&lt;p&gt;No se ha encontrado ninguna estrategia de resolución para este paso.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The variable &lt;font color=&quot;red&quot;&gt;&lt;b&gt; %1 &lt;/b&gt;&lt;/font&gt; we are looking for is part of an addition here. We want to move the summand without our variable to the other side of the equals sign.&lt;/p&gt;</source>
        <translation>&lt;p&gt;La incógnita &lt;font color=&quot;red&quot;&gt;&lt;b&gt; %1 &lt;/b&gt;&lt;/font&gt; que buscamos forma parte aquí de una suma. Queremos pasar el sumando que no contiene nuestra incógnita al otro miembro de la ecuación.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The variable &lt;font color=&quot;red&quot;&gt;&lt;b&gt;%1&lt;/b&gt;&lt;/font&gt; we are looking for is part of a subtraction here. We want to move the subtrahend (the right part of the subtraction) to the other side of the equals sign, whether it contains the variable or not.&lt;/p&gt;</source>
        <translation>&lt;p&gt;La incógnita &lt;font color=&quot;red&quot;&gt;&lt;b&gt;%1&lt;/b&gt;&lt;/font&gt; que buscamos forma parte aquí de una resta. Queremos pasar el sustraendo (la parte derecha de la resta) al otro miembro de la ecuación, contenga o no la incógnita.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The variable &lt;font color=&quot;red&quot;&gt;&lt;b&gt;%1&lt;/b&gt;&lt;/font&gt; we are looking for is part of a multiplication here. We want to move the factor without our variable to the other side of the equals sign.&lt;/p&gt;</source>
        <translation>&lt;p&gt;La incógnita &lt;font color=&quot;red&quot;&gt;&lt;b&gt;%1&lt;/b&gt;&lt;/font&gt; que buscamos forma parte aquí de una multiplicación. Queremos pasar el factor que no contiene nuestra incógnita al otro miembro de la ecuación.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The variable &lt;font color=&quot;red&quot;&gt;&lt;b&gt;%1&lt;/b&gt;&lt;/font&gt; we are looking for is part of a division here. We want to move the divisor (the lower part of the fraction) to the other side of the equals sign, whether it contains the variable or not.&lt;/p&gt;</source>
        <translation>&lt;p&gt;La incógnita &lt;font color=&quot;red&quot;&gt;&lt;b&gt;%1&lt;/b&gt;&lt;/font&gt; que buscamos forma parte aquí de una división. Queremos pasar el divisor (la parte de abajo de la fracción) al otro miembro de la ecuación, contenga o no la incógnita.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The variable &lt;font color=&quot;red&quot;&gt;&lt;b&gt;%1&lt;/b&gt;&lt;/font&gt; we are looking for (or at least the term it is in) is squared. We want to take the square root of both sides of the equation. That removes the square on the variable&apos;s side.&lt;/p&gt;</source>
        <translation>&lt;p&gt;La incógnita &lt;font color=&quot;red&quot;&gt;&lt;b&gt;%1&lt;/b&gt;&lt;/font&gt; que buscamos (o al menos el término en el que está) está elevada al cuadrado. Queremos sacar la raíz cuadrada de los dos miembros de la ecuación. Así desaparece el cuadrado en el miembro de la incógnita.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The variable &lt;font color=&quot;red&quot;&gt;&lt;b&gt;%1&lt;/b&gt;&lt;/font&gt; we are looking for (or at least the term it is in) is inside a square root. We want to square both sides of the equation. That removes the square root on the variable&apos;s side.&lt;/p&gt;</source>
        <translation>&lt;p&gt;La incógnita &lt;font color=&quot;red&quot;&gt;&lt;b&gt;%1&lt;/b&gt;&lt;/font&gt; que buscamos (o al menos el término en el que está) está dentro de una raíz cuadrada. Queremos elevar al cuadrado los dos miembros de la ecuación. Así desaparece la raíz cuadrada en el miembro de la incógnita.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;All letters stand for positive numbers, and the squared term is built from them without any minus sign, so it is positive as well. That is why the square root of its square gives back exactly this term.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Todas las letras representan números positivos, y el término elevado al cuadrado está formado por ellas sin ningún signo menos, así que también es positivo. Por eso, la raíz cuadrada de su cuadrado vuelve a ser exactamente ese término.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;A division cannot be turned round: 6/3 is not the same as 3/6. To undo the multiplication, the whole other side is divided by the factor, so the other side goes above the fraction bar and the factor below it.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Una división no se puede dar la vuelta: 6/3 no es lo mismo que 3/6. Para deshacer la multiplicación, se divide todo el otro miembro entre el factor: el otro miembro va encima de la raya de fracción y el factor debajo.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The other side has to be divided as a whole: every part of it is divided by the factor, so the whole other side goes above the fraction bar.&lt;/p&gt;</source>
        <translation>&lt;p&gt;El otro miembro se tiene que dividir entero: cada una de sus partes se divide entre el factor, así que todo el otro miembro va encima de la raya de fracción.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The other side has to be multiplied as a whole: every part of it is multiplied by the divisor, so the whole other side goes in brackets.&lt;/p&gt;</source>
        <translation>&lt;p&gt;El otro miembro se tiene que multiplicar entero: cada una de sus partes se multiplica por el divisor, así que todo el otro miembro va entre paréntesis.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;An addition is solved by &lt;b&gt;subtracting&lt;/b&gt; the term in question from both sides. So the other side comes first, and the moved term is subtracted from it.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Una suma se resuelve &lt;b&gt;restando&lt;/b&gt; el término en cuestión en los dos miembros. Por tanto, el otro miembro va primero y se le resta el término que se ha pasado.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;A square is a term multiplied by itself, not by 2. It is undone by taking the &lt;b&gt;square root&lt;/b&gt; of both sides.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Un cuadrado es un término multiplicado por sí mismo, no por 2. Se deshace sacando la &lt;b&gt;raíz cuadrada&lt;/b&gt; de los dos miembros.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;When solving a &lt;b&gt;square root&lt;/b&gt;, the other side of the equation has been &lt;b&gt;doubled&lt;/b&gt;.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Al resolver una &lt;b&gt;raíz cuadrada&lt;/b&gt;, se ha &lt;b&gt;multiplicado por 2&lt;/b&gt; el otro miembro de la ecuación.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;A square root is undone by &lt;b&gt;squaring&lt;/b&gt; both sides, that is, by multiplying each side by itself, not by 2.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Una raíz cuadrada se deshace &lt;b&gt;elevando al cuadrado&lt;/b&gt; los dos miembros, es decir, multiplicando cada miembro por sí mismo, no por 2.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The square root of a sum is not the sum of the square roots: √(9 + 16) is 5, but √9 + √16 is 7. The root goes over the whole other side.&lt;/p&gt;</source>
        <translation>&lt;p&gt;La raíz cuadrada de una suma no es la suma de las raíces cuadradas: √(9 + 16) es 5, pero √9 + √16 es 7. La raíz abarca todo el otro miembro.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;When solving a &lt;b&gt;square root&lt;/b&gt;, each part of the other side has been squared instead of the whole side.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Al resolver una &lt;b&gt;raíz cuadrada&lt;/b&gt;, se ha elevado al cuadrado cada parte del otro miembro en lugar del miembro entero.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The square of a sum is not the sum of the squares: (2 + 3)² is 25, but 2² + 3² is 13. The whole other side is squared, in brackets.&lt;/p&gt;</source>
        <translation>&lt;p&gt;El cuadrado de una suma no es la suma de los cuadrados: (2 + 3)² es 25, pero 2² + 3² es 13. Se eleva al cuadrado todo el otro miembro, entre paréntesis.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The square root has to be taken of both sides as a whole, so it goes over the whole other side.&lt;/p&gt;</source>
        <translation>&lt;p&gt;La raíz cuadrada se tiene que sacar de los dos miembros enteros, así que abarca todo el otro miembro.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;When solving a &lt;b&gt;square root&lt;/b&gt;, only one part of the other side has been squared.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Al resolver una &lt;b&gt;raíz cuadrada&lt;/b&gt;, solo se ha elevado al cuadrado una parte del otro miembro.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Both sides have to be squared as a whole, so the whole other side is squared, in brackets.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Los dos miembros se tienen que elevar al cuadrado enteros, así que se eleva al cuadrado todo el otro miembro, entre paréntesis.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;u&gt;As a rule, the order of the two terms of a division or a subtraction matters: swapping them changes the result.&lt;/u&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;u&gt;Regla: en una división o una resta importa el orden de los dos términos; si se intercambian, cambia el resultado.&lt;/u&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;u&gt;As a rule, whatever we do to one side of the equation, we have to do to the whole other side.&lt;/u&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;u&gt;Regla: lo que hacemos en un miembro de la ecuación lo tenemos que hacer en todo el otro miembro.&lt;/u&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;u&gt;As a rule, a square root or a square applies to the whole side: the root of a sum is not the sum of the roots, and the square of a sum is not the sum of the squares.&lt;/u&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;u&gt;Regla: una raíz cuadrada o un cuadrado se aplica a todo el miembro; la raíz de una suma no es la suma de las raíces, y el cuadrado de una suma no es la suma de los cuadrados.&lt;/u&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;When solving an &lt;b&gt;addition&lt;/b&gt;, the term %2 without our variable %1 has been &lt;b&gt;added&lt;/b&gt; to the other side of the equation.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Al resolver una &lt;b&gt;suma&lt;/b&gt;, el sumando %2 que no contiene nuestra incógnita %1 se ha &lt;b&gt;sumado&lt;/b&gt; al otro miembro de la ecuación.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;When solving a &lt;b&gt;multiplication&lt;/b&gt;, the other side of the equation has been &lt;b&gt;multiplied&lt;/b&gt; by the factor %2 without our variable %1.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Al resolver una &lt;b&gt;multiplicación&lt;/b&gt;, el otro miembro de la ecuación se ha &lt;b&gt;multiplicado&lt;/b&gt; por el factor %2 que no contiene nuestra incógnita %1.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;When solving a &lt;b&gt;subtraction&lt;/b&gt;, the relevant term (the subtrahend %2, the right part of the subtraction) has been &lt;b&gt;subtracted&lt;/b&gt; from the other side of the equation.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Al resolver una &lt;b&gt;resta&lt;/b&gt;, el término en cuestión (el sustraendo %2, la parte derecha de la resta) se ha &lt;b&gt;restado&lt;/b&gt; en el otro miembro de la ecuación.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;When solving a &lt;b&gt;division&lt;/b&gt;, the other side of the equation has been &lt;b&gt;divided&lt;/b&gt; by the relevant term (the divisor %2).&lt;/p&gt;</source>
        <translation>&lt;p&gt;Al resolver una &lt;b&gt;división&lt;/b&gt;, el otro miembro de la ecuación se ha &lt;b&gt;dividido&lt;/b&gt; entre el término en cuestión (el divisor %2).&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;To solve this &lt;b&gt;subtraction&lt;/b&gt;, we have moved the minuend %2 (the left part of the subtraction) to the other side of the equation. Our variable %1 is in the subtrahend, so that&apos;s OK. But we have ignored the fact that the remaining term was subtracted, not added, so the remaining subtrahend has lost its minus sign.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Para resolver esta &lt;b&gt;resta&lt;/b&gt;, hemos pasado el minuendo %2 (la parte izquierda de la resta) al otro miembro de la ecuación. Nuestra incógnita %1 está en el sustraendo, así que eso está bien. Pero no hemos tenido en cuenta que el término que queda se restaba, no se sumaba, así que el sustraendo que queda ha perdido su signo menos.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;To solve this &lt;b&gt;division&lt;/b&gt;, we have moved the numerator %2 (the upper part of the fraction) to the other side of the equation. Our variable %1 is in the divisor (the lower part), so that seems to make sense. But we have ignored the fact that the remaining term is still a divisor, with the numerator now being &apos;1&apos;. The remaining term still has to be written below a fraction bar.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Para resolver esta &lt;b&gt;división&lt;/b&gt;, hemos pasado el numerador %2 (la parte de arriba de la fracción) al otro miembro de la ecuación. Nuestra incógnita %1 está en el divisor (la parte de abajo), así que parece tener sentido. Pero no hemos tenido en cuenta que el término que queda sigue siendo un divisor, y que el numerador ahora es 1. El término que queda tiene que seguir escrito debajo de una raya de fracción.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;To solve this &lt;b&gt;addition&lt;/b&gt;, we have moved the summand %2 that does not contain our variable %1 to the other side of the equation. But instead of being subtracted there, it appears as a divisor.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Para resolver esta &lt;b&gt;suma&lt;/b&gt;, hemos pasado el sumando %2 que no contiene nuestra incógnita %1 al otro miembro de la ecuación. Pero, en lugar de restarse allí, aparece como divisor.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;To solve this &lt;b&gt;multiplication&lt;/b&gt;, we have moved the factor %2 that does not contain our variable %1 to the other side of the equation. But instead of dividing that side by it, we have subtracted it.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Para resolver esta &lt;b&gt;multiplicación&lt;/b&gt;, hemos pasado el factor %2 que no contiene nuestra incógnita %1 al otro miembro de la ecuación. Pero, en lugar de dividir ese miembro entre él, lo hemos restado.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;To solve this &lt;b&gt;subtraction&lt;/b&gt;, we have moved the subtrahend %2 (the right part of the subtraction) to the other side of the equation. But instead of adding it there, we have multiplied that side by it.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Para resolver esta &lt;b&gt;resta&lt;/b&gt;, hemos pasado el sustraendo %2 (la parte derecha de la resta) al otro miembro de la ecuación. Pero, en lugar de sumarlo allí, hemos multiplicado ese miembro por él.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;To solve this &lt;b&gt;division&lt;/b&gt;, we have moved the divisor %2 (the lower part of the fraction) to the other side of the equation. But instead of multiplying by it, we have added it there.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Para resolver esta &lt;b&gt;división&lt;/b&gt;, hemos pasado el divisor %2 (la parte de abajo de la fracción) al otro miembro de la ecuación. Pero, en lugar de multiplicar por él, lo hemos sumado allí.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;To solve this &lt;b&gt;addition&lt;/b&gt; that contains a multiplication, we have moved one factor %2 of the multiplication to the other side of the equation.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Para resolver esta &lt;b&gt;suma&lt;/b&gt;, que contiene una multiplicación, hemos pasado un factor %2 de la multiplicación al otro miembro de la ecuación.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;To solve this &lt;b&gt;subtraction&lt;/b&gt; that contains a multiplication, we have moved one factor %2 of the multiplication to the other side of the equation.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Para resolver esta &lt;b&gt;resta&lt;/b&gt;, que contiene una multiplicación, hemos pasado un factor %2 de la multiplicación al otro miembro de la ecuación.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;To solve this &lt;b&gt;addition&lt;/b&gt; that contains a division, we have moved the divisor %2 (the lower part of the fraction) to the other side of the equation.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Para resolver esta &lt;b&gt;suma&lt;/b&gt;, que contiene una división, hemos pasado el divisor %2 (la parte de abajo de la fracción) al otro miembro de la ecuación.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;To solve this &lt;b&gt;subtraction&lt;/b&gt; that contains a division, we have moved the divisor %2 (the lower part of the fraction) to the other side of the equation.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Para resolver esta &lt;b&gt;resta&lt;/b&gt;, que contiene una división, hemos pasado el divisor %2 (la parte de abajo de la fracción) al otro miembro de la ecuación.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;To solve this &lt;b&gt;multiplication&lt;/b&gt; that contains an addition, we have moved one summand %2 of the addition to the other side of the equation.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Para resolver esta &lt;b&gt;multiplicación&lt;/b&gt;, que contiene una suma, hemos pasado un sumando %2 de la suma al otro miembro de la ecuación.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;To solve this &lt;b&gt;division&lt;/b&gt; that contains an addition, we have moved one summand %2 of the addition to the other side of the equation.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Para resolver esta &lt;b&gt;división&lt;/b&gt;, que contiene una suma, hemos pasado un sumando %2 de la suma al otro miembro de la ecuación.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;To solve this &lt;b&gt;multiplication&lt;/b&gt; that contains a subtraction, we have moved the subtrahend %2 (the right part of the subtraction) to the other side of the equation.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Para resolver esta &lt;b&gt;multiplicación&lt;/b&gt;, que contiene una resta, hemos pasado el sustraendo %2 (la parte derecha de la resta) al otro miembro de la ecuación.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;To solve this &lt;b&gt;division&lt;/b&gt; that contains a subtraction, we have moved the subtrahend %2 (the right part of the subtraction) to the other side of the equation.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Para resolver esta &lt;b&gt;división&lt;/b&gt;, que contiene una resta, hemos pasado el sustraendo %2 (la parte derecha de la resta) al otro miembro de la ecuación.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;When solving a &lt;b&gt;multiplication&lt;/b&gt;, the factor %2 without our variable has been divided by the other side of the equation, instead of the other side being divided by the factor.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Al resolver una &lt;b&gt;multiplicación&lt;/b&gt;, se ha dividido el factor %2 que no contiene nuestra incógnita entre el otro miembro de la ecuación, en lugar de dividir el otro miembro entre el factor.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;When solving a &lt;b&gt;multiplication&lt;/b&gt;, only one part of the other side has been divided by the factor %2.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Al resolver una &lt;b&gt;multiplicación&lt;/b&gt;, solo se ha dividido una parte del otro miembro entre el factor %2.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;When solving a &lt;b&gt;division&lt;/b&gt;, only one part of the other side has been multiplied by the divisor %2.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Al resolver una &lt;b&gt;división&lt;/b&gt;, solo se ha multiplicado una parte del otro miembro por el divisor %2.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;When solving an &lt;b&gt;addition&lt;/b&gt;, the subtraction on the other side has been written the other way round: the other side has been subtracted from the moved term %2.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Al resolver una &lt;b&gt;suma&lt;/b&gt;, la resta del otro miembro se ha escrito al revés: se ha restado el otro miembro del término %2 que se ha pasado.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;When solving a &lt;b&gt;square&lt;/b&gt;, the exponent %2 has been treated as a factor: the other side of the equation has been &lt;b&gt;halved&lt;/b&gt;.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Al resolver un &lt;b&gt;cuadrado&lt;/b&gt;, se ha tratado el exponente %2 como un factor: se ha &lt;b&gt;dividido entre 2&lt;/b&gt; el otro miembro de la ecuación.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;When solving a &lt;b&gt;square&lt;/b&gt;, the exponent %2 has been removed by taking the square root of each part of the other side instead of the whole side.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Al resolver un &lt;b&gt;cuadrado&lt;/b&gt;, se ha eliminado el exponente %2 sacando la raíz cuadrada de cada parte del otro miembro en lugar de la del miembro entero.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;When solving a &lt;b&gt;square&lt;/b&gt;, the exponent %2 has been removed by taking the square root of only one part of the other side.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Al resolver un &lt;b&gt;cuadrado&lt;/b&gt;, se ha eliminado el exponente %2 sacando la raíz cuadrada de solo una parte del otro miembro.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;When solving a &lt;b&gt;division&lt;/b&gt;, the divisor %2 has been divided by the other side of the equation, instead of the other side being &lt;b&gt;multiplied&lt;/b&gt; by the divisor.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Al resolver una &lt;b&gt;división&lt;/b&gt;, se ha dividido el divisor %2 entre el otro miembro de la ecuación, en lugar de &lt;b&gt;multiplicar&lt;/b&gt; el otro miembro por el divisor.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;A division is undone by &lt;b&gt;multiplying&lt;/b&gt; both sides by the divisor. The divisor then disappears from the original side and multiplies the other side; it does not go above a new fraction bar.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Una división se deshace &lt;b&gt;multiplicando&lt;/b&gt; los dos miembros por el divisor. Así el divisor desaparece del miembro original y multiplica al otro miembro; no pasa encima de una nueva raya de fracción.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;When solving a &lt;b&gt;square root&lt;/b&gt;, the other side of the equation has been squared without brackets, so the square only belongs to its last part.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Al resolver una &lt;b&gt;raíz cuadrada&lt;/b&gt;, se ha elevado al cuadrado el otro miembro de la ecuación sin paréntesis, así que el cuadrado solo afecta a su última parte.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Without brackets, a square belongs only to the term just before it: 2 + 3² is 11, but (2 + 3)² is 25. The whole other side goes in brackets before it is squared.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Sin paréntesis, un cuadrado solo afecta al término que tiene justo delante: 2 + 3² es 11, pero (2 + 3)² es 25. Todo el otro miembro se pone entre paréntesis antes de elevarlo al cuadrado.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>EquationParser</name>
    <message>
        <source>Write the next line of the solution.</source>
        <translation>Escribe la siguiente línea de la solución.</translation>
    </message>
    <message>
        <source>This sign cannot be used here.</source>
        <translation>Este signo no se puede usar aquí.</translation>
    </message>
    <message>
        <source>A bracket is opened here and never closed.</source>
        <translation>Aquí se abre un paréntesis que nunca se cierra.</translation>
    </message>
    <message>
        <source>This bracket closes one that was never opened.</source>
        <translation>Este paréntesis cierra uno que nunca se abrió.</translation>
    </message>
    <message>
        <source>There is nothing between these brackets.</source>
        <translation>No hay nada entre estos paréntesis.</translation>
    </message>
    <message>
        <source>The equals sign is missing.</source>
        <translation>Falta el signo igual.</translation>
    </message>
    <message>
        <source>There are two equals signs.</source>
        <translation>Hay dos signos igual.</translation>
    </message>
    <message>
        <source>One side of the equals sign is empty.</source>
        <translation>Un lado del signo igual está vacío.</translation>
    </message>
    <message>
        <source>An operator stands at the end.</source>
        <translation>Hay un operador al final.</translation>
    </message>
    <message>
        <source>A term is missing after this sign.</source>
        <translation>Falta un término después de este signo.</translation>
    </message>
    <message>
        <source>A term is missing before this sign.</source>
        <translation>Falta un término antes de este signo.</translation>
    </message>
    <message>
        <source>Two signs stand side by side here.</source>
        <translation>Aquí hay dos signos seguidos.</translation>
    </message>
    <message>
        <source>A sign is missing before this number.</source>
        <translation>Falta un signo antes de este número.</translation>
    </message>
    <message>
        <source>This number has too many digits.</source>
        <translation>Este número tiene demasiadas cifras.</translation>
    </message>
    <message>
        <source>This line is too long.</source>
        <translation>Esta línea es demasiado larga.</translation>
    </message>
</context>
<context>
    <name>HistoryDatabase</name>
    <message>
        <source>it was made by a newer version of pelomar</source>
        <translation>lo creó una versión más reciente de pelomar</translation>
    </message>
    <message>
        <source>the SQLite driver of Qt is not installed</source>
        <translation>el controlador SQLite de Qt no está instalado</translation>
    </message>
    <message>
        <source>Your answer history cannot be saved: %1.</source>
        <translation>No se puede guardar el historial de tus respuestas: %1.</translation>
    </message>
    <message>
        <source>it is not an SQLite database</source>
        <translation>no es una base de datos SQLite</translation>
    </message>
    <message>
        <source>it belongs to another program</source>
        <translation>pertenece a otro programa</translation>
    </message>
    <message>
        <source>%1 does not belong to it and cannot be moved aside (%2)</source>
        <translation>%1 no le pertenece y no se puede apartar (%2)</translation>
    </message>
    <message>
        <source>%1 did not belong to the answer history and is kept as %2.</source>
        <translation>%1 no pertenecía al historial de tus respuestas y se guarda como %2.</translation>
    </message>
    <message>
        <source>the SQLite library has no file layer for it</source>
        <translation>a la biblioteca SQLite le falta la capa de archivos necesaria</translation>
    </message>
    <message>
        <source>it cannot be used (%1) and cannot be moved aside (%2)</source>
        <translation>no se puede usar (%1) ni apartar (%2)</translation>
    </message>
    <message>
        <source>The answer history could not be used (%1): it is kept unchanged as %2, and a new history was started.</source>
        <translation>No se pudo usar el historial de respuestas (%1): se guarda sin cambios como %2 y se ha empezado un historial nuevo.</translation>
    </message>
    <message>
        <source>Your answer history cannot be saved: %1. Answers waiting to be saved: %2.</source>
        <translation>No se puede guardar el historial de tus respuestas: %1. Respuestas que esperan a guardarse: %2.</translation>
    </message>
</context>
<context>
    <name>ProgressPage</name>
    <message>
        <source>Addition</source>
        <translation>Suma</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>Resta</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>Multiplicación</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>División</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Cuadrado</translation>
    </message>
    <message>
        <source>Square root</source>
        <translation>Raíz cuadrada</translation>
    </message>
    <message>
        <source>Added a term instead of subtracting it</source>
        <translation>Término sumado en lugar de restado</translation>
    </message>
    <message>
        <source>Multiplied by a factor instead of dividing by it</source>
        <translation>Multiplicación por el factor en lugar de división</translation>
    </message>
    <message>
        <source>Subtracted a term instead of adding it</source>
        <translation>Término restado en lugar de sumado</translation>
    </message>
    <message>
        <source>Divided by the divisor instead of multiplying by it</source>
        <translation>División entre el divisor en lugar de multiplicación</translation>
    </message>
    <message>
        <source>Squared instead of taking the square root</source>
        <translation>Elevación al cuadrado en lugar de la raíz cuadrada</translation>
    </message>
    <message>
        <source>Took the square root instead of squaring</source>
        <translation>Raíz cuadrada en lugar de elevación al cuadrado</translation>
    </message>
    <message>
        <source>Moved the minuend and lost the minus sign of the rest</source>
        <translation>Minuendo pasado y signo menos del resto perdido</translation>
    </message>
    <message>
        <source>Moved the numerator and lost the fraction bar of the rest</source>
        <translation>Numerador pasado y raya de fracción del resto perdida</translation>
    </message>
    <message>
        <source>Undid an addition by dividing</source>
        <translation>Suma deshecha con una división</translation>
    </message>
    <message>
        <source>Undid a multiplication by subtracting</source>
        <translation>Multiplicación deshecha con una resta</translation>
    </message>
    <message>
        <source>Undid a subtraction by multiplying</source>
        <translation>Resta deshecha con una multiplicación</translation>
    </message>
    <message>
        <source>Undid a division by adding</source>
        <translation>División deshecha con una suma</translation>
    </message>
    <message>
        <source>Moved a factor before solving the addition</source>
        <translation>Factor pasado antes de resolver la suma</translation>
    </message>
    <message>
        <source>Moved a factor before solving the subtraction</source>
        <translation>Factor pasado antes de resolver la resta</translation>
    </message>
    <message>
        <source>Moved a divisor before solving the addition</source>
        <translation>Divisor pasado antes de resolver la suma</translation>
    </message>
    <message>
        <source>Moved a divisor before solving the subtraction</source>
        <translation>Divisor pasado antes de resolver la resta</translation>
    </message>
    <message>
        <source>Moved a summand out of a product</source>
        <translation>Sumando sacado de un producto</translation>
    </message>
    <message>
        <source>Moved a summand out of a fraction</source>
        <translation>Sumando sacado de una fracción</translation>
    </message>
    <message>
        <source>Moved a subtrahend out of a product</source>
        <translation>Sustraendo sacado de un producto</translation>
    </message>
    <message>
        <source>Moved a subtrahend out of a fraction</source>
        <translation>Sustraendo sacado de una fracción</translation>
    </message>
    <message>
        <source>no file was chosen</source>
        <translation>no se ha elegido ningún archivo</translation>
    </message>
    <message>
        <source>the history could not be read</source>
        <translation>no se ha podido leer el historial</translation>
    </message>
    <message>
        <source>%1 is a folder, not a file</source>
        <translation>%1 es una carpeta, no un archivo</translation>
    </message>
    <message>
        <source>%1 is a device, not a file; nothing was written</source>
        <translation>%1 es un dispositivo, no un archivo; no se ha escrito nada</translation>
    </message>
    <message>
        <source>%1 is a pipe (FIFO), not a file; nothing was written</source>
        <translation>%1 es una tubería (FIFO), no un archivo; no se ha escrito nada</translation>
    </message>
    <message>
        <source>%1 is a socket, not a file; nothing was written</source>
        <translation>%1 es un socket, no un archivo; no se ha escrito nada</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 no es un archivo normal</translation>
    </message>
    <message>
        <source>the folder %1 does not exist</source>
        <translation>la carpeta %1 no existe</translation>
    </message>
    <message>
        <source>the folder %1 is on a disk that can only be read</source>
        <translation>la carpeta %1 está en un disco que solo se puede leer</translation>
    </message>
    <message>
        <source>the disk of %1 is full</source>
        <translation>el disco de %1 está lleno</translation>
    </message>
    <message>
        <source>you are not allowed to write to %1</source>
        <translation>no tienes permiso para escribir en %1</translation>
    </message>
    <message>
        <source>%1 cannot be written</source>
        <translation>no se puede escribir %1</translation>
    </message>
    <message>
        <source>“%1”</source>
        <translation>«%1»</translation>
    </message>
    <message>
        <source>%1%</source>
        <extracomment>A share in per cent: a space (no-break) before the sign where the language writes one</extracomment>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>Divided the wrong way round</source>
        <translation>División hecha al revés</translation>
    </message>
    <message>
        <source>Divided only one part of the other side</source>
        <translation>Solo una parte del otro miembro dividida</translation>
    </message>
    <message>
        <source>Multiplied only one part of the other side</source>
        <translation>Solo una parte del otro miembro multiplicada</translation>
    </message>
    <message>
        <source>Subtracted the wrong way round</source>
        <translation>Resta hecha al revés</translation>
    </message>
    <message>
        <source>Halved instead of taking the square root</source>
        <translation>División entre 2 en lugar de la raíz cuadrada</translation>
    </message>
    <message>
        <source>Doubled instead of squaring</source>
        <translation>Multiplicación por 2 en lugar del cuadrado</translation>
    </message>
    <message>
        <source>Took the square root of each part, not of the whole</source>
        <translation>Raíz cuadrada de cada parte en lugar del todo</translation>
    </message>
    <message>
        <source>Squared each part, not the whole</source>
        <translation>Cuadrado de cada parte en lugar del todo</translation>
    </message>
    <message>
        <source>Took the square root of only one part</source>
        <translation>Raíz cuadrada de una sola parte</translation>
    </message>
    <message>
        <source>Squared only one part</source>
        <translation>Cuadrado de una sola parte</translation>
    </message>
    <message>
        <source>Divided the divisor by the other side</source>
        <translation>División del divisor entre el otro miembro</translation>
    </message>
    <message>
        <source>Squared without brackets</source>
        <translation>Cuadrado sin paréntesis</translation>
    </message>
</context>
<context>
    <name>PupilReader</name>
    <message>
        <source>The score file cannot be read: %1.</source>
        <translation>No se puede leer el archivo de puntuaciones: %1.</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>no es un archivo</translation>
    </message>
    <message>
        <source>it is damaged</source>
        <translation>está dañado</translation>
    </message>
    <message>
        <source>The history cannot be read: %1.</source>
        <translation>No se puede leer el historial: %1.</translation>
    </message>
    <message>
        <source>it changed during every reading</source>
        <translation>cambió durante cada lectura</translation>
    </message>
</context>
<context>
    <name>ReadOnlyHistory</name>
    <message>
        <source>it is damaged</source>
        <translation>está dañado</translation>
    </message>
    <message>
        <source>another program keeps it locked</source>
        <translation>otro programa lo mantiene bloqueado</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>no es un archivo</translation>
    </message>
    <message>
        <source>the SQLite driver of Qt is not installed</source>
        <translation>el controlador SQLite de Qt no está instalado</translation>
    </message>
</context>
<context>
    <name>SafeFile</name>
    <message>
        <source>the folder pelomar was started from cannot be opened</source>
        <translation>no se puede abrir la carpeta desde la que se inició pelomar</translation>
    </message>
    <message>
        <source>a link to something that does not exist</source>
        <translation>un enlace a algo que no existe</translation>
    </message>
    <message>
        <source>a link to something that is not a file</source>
        <translation>un enlace a algo que no es un archivo</translation>
    </message>
    <message>
        <source>%1 is not a file</source>
        <translation>%1 no es un archivo</translation>
    </message>
    <message>
        <source>another pelomar window is saving</source>
        <translation>otra ventana de pelomar está guardando</translation>
    </message>
    <message>
        <source>its folder no longer exists</source>
        <comment>of the score file</comment>
        <translation>su carpeta ya no existe</translation>
    </message>
    <message>
        <source>its folder no longer exists</source>
        <comment>of the answer history</comment>
        <translation>su carpeta ya no existe</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>el disco es de solo lectura</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>el disco está lleno</translation>
    </message>
    <message>
        <source>the folder is read-only</source>
        <translation>la carpeta es de solo lectura</translation>
    </message>
    <message>
        <source>%1 is read-only</source>
        <translation>%1 es de solo lectura</translation>
    </message>
    <message>
        <source>the system refused to write it</source>
        <translation>el sistema se ha negado a escribirlo</translation>
    </message>
</context>
<context>
    <name>ScoreStore</name>
    <message>
        <source>too large to be a score file</source>
        <translation>demasiado grande para ser un archivo de puntuaciones</translation>
    </message>
    <message>
        <source>it cannot be read (%1) and cannot be moved aside (%2)</source>
        <translation>no se puede leer (%1) ni apartar (%2)</translation>
    </message>
    <message>
        <source>Your scores cannot be saved: %1.</source>
        <translation>No se pueden guardar tus puntuaciones: %1.</translation>
    </message>
    <message>
        <source>it is damaged</source>
        <translation>está dañado</translation>
    </message>
    <message>
        <source>it is not a score file</source>
        <translation>no es un archivo de puntuaciones</translation>
    </message>
    <message>
        <source>score.json could not be read (%1): it is kept as %2, and a new one was started.</source>
        <translation>No se pudo leer score.json (%1): se guarda como %2 y se ha empezado uno nuevo.</translation>
    </message>
    <message>
        <source>score.json was damaged: the original is kept as %1, and every counter in it was recovered.</source>
        <translation>score.json estaba dañado: el original se guarda como %1 y se han recuperado todos sus contadores.</translation>
    </message>
    <message>
        <source>score.json was damaged: the original is kept as %1, and these counters started at 0: %2.</source>
        <translation>score.json estaba dañado: el original se guarda como %1 y estos contadores empiezan en 0: %2.</translation>
    </message>
    <message>
        <source>Your scores are saved, but other pelomar windows in this folder may overwrite them: %1 is not a file.</source>
        <translation>Tus puntuaciones se guardan, pero otras ventanas de pelomar en esta carpeta pueden sobrescribir lo guardado: %1 no es un archivo.</translation>
    </message>
</context>
<context>
    <name>SendThread</name>
    <message>
        <source>The connection to the class server was lost.</source>
        <translation>Se ha perdido la conexión con el servidor de la clase.</translation>
    </message>
    <message>
        <source>The class server refused the answers: %1</source>
        <translation>El servidor de la clase ha rechazado las respuestas: %1</translation>
    </message>
</context>
<context>
    <name>ServerConfig</name>
    <message>
        <source>The class server&apos;s configuration %1 cannot be used: %2.</source>
        <translation>No se puede usar la configuración del servidor de clase %1: %2.</translation>
    </message>
    <message>
        <source>it cannot be read</source>
        <translation>no se puede leer</translation>
    </message>
    <message>
        <source>there is no such file</source>
        <translation>ese archivo no existe</translation>
    </message>
    <message>
        <source>it is not a configuration file</source>
        <translation>no es un archivo de configuración</translation>
    </message>
    <message>
        <source>the key &quot;%1&quot; of the group [server] is missing</source>
        <translation>falta la clave «%1» del grupo [server]</translation>
    </message>
    <message>
        <source>the port is not a number from 1 to 65535</source>
        <translation>el puerto no es un número de 1 a 65535</translation>
    </message>
    <message>
        <source>a server over the network needs an encrypted connection: sslmode must be require, verify-ca or verify-full</source>
        <translation>un servidor en la red necesita una conexión cifrada: sslmode debe ser require, verify-ca o verify-full</translation>
    </message>
    <message>
        <source>sslmode must be require, verify-ca or verify-full</source>
        <translation>sslmode debe ser require, verify-ca o verify-full</translation>
    </message>
    <message>
        <source>the name of the certificate file may not contain &quot;;&quot;</source>
        <translation>el nombre del archivo del certificado no puede contener «;»</translation>
    </message>
</context>
<context>
    <name>ServerConnection</name>
    <message>
        <source>The password file %1 cannot be used: %2.</source>
        <translation>No se puede usar el archivo de contraseña %1: %2.</translation>
    </message>
    <message>
        <source>there is no such file</source>
        <translation>ese archivo no existe</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>no es un archivo</translation>
    </message>
    <message>
        <source>other users may read it; make it readable by you only (chmod 600)</source>
        <translation>otros usuarios pueden leerlo; haz que solo tú puedas leerlo (chmod 600)</translation>
    </message>
    <message>
        <source>it is too large for a password file</source>
        <translation>es demasiado grande para un archivo de contraseña</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>está vacío</translation>
    </message>
    <message>
        <source>The class server %1 refused the password of %2.</source>
        <translation>El servidor de clase %1 ha rechazado la contraseña de %2.</translation>
    </message>
    <message>
        <source>The class server %1 offers no encrypted connection (TLS), which is required.</source>
        <translation>El servidor de clase %1 no ofrece una conexión cifrada (TLS), que es obligatoria.</translation>
    </message>
    <message>
        <source>The class server %1 was not trusted: its certificate was refused.</source>
        <translation>No se confió en el servidor de clase %1: se rechazó su certificado.</translation>
    </message>
    <message>
        <source>The class server %1 has no database %2.</source>
        <translation>El servidor de clase %1 no tiene ninguna base de datos %2.</translation>
    </message>
    <message>
        <source>The class server %1 does not let %2 in from this computer.</source>
        <translation>El servidor de clase %1 no deja entrar a %2 desde este ordenador.</translation>
    </message>
    <message>
        <source>The class server %1 cannot be reached.</source>
        <translation>No se puede conectar con el servidor de clase %1.</translation>
    </message>
    <message>
        <source>The class server %1 reported a problem: %2</source>
        <translation>El servidor de clase %1 ha informado de un problema: %2</translation>
    </message>
    <message>
        <source>Qt&apos;s PostgreSQL driver is not installed (the package libqt5sql5-psql).</source>
        <translation>El controlador de PostgreSQL de Qt no está instalado (el paquete libqt5sql5-psql).</translation>
    </message>
</context>
<context>
    <name>SolveStrategy</name>
    <message>
        <source>Subtract %1 from both sides.</source>
        <translation>Resta %1 en los dos miembros.</translation>
    </message>
    <message>
        <source>Add %1 to both sides.</source>
        <translation>Suma %1 en los dos miembros.</translation>
    </message>
    <message>
        <source>Divide both sides by %1.</source>
        <translation>Divide los dos miembros entre %1.</translation>
    </message>
    <message>
        <source>Multiply both sides by %1.</source>
        <translation>Multiplica los dos miembros por %1.</translation>
    </message>
    <message>
        <source>Take the square root of both sides.</source>
        <translation>Saca la raíz cuadrada de los dos miembros.</translation>
    </message>
    <message>
        <source>Square both sides.</source>
        <translation>Eleva al cuadrado los dos miembros.</translation>
    </message>
</context>
<context>
    <name>WrittenAnswer</name>
    <message>
        <source>For %1 the line before gives %2 = %3, yours gives %2 = %4.</source>
        <translation>Para %1 la línea anterior da %2 = %3, la tuya da %2 = %4.</translation>
    </message>
    <message>
        <source>For %1 the line before gives %2 = %3, and with %2 = %3 your line is not true.</source>
        <translation>Para %1 la línea anterior da %2 = %3, y con %2 = %3 tu línea no es cierta.</translation>
    </message>
    <message>
        <source>Correct! pelomar goes on from its own line, which says the same as yours.</source>
        <translation>¡Correcto! pelomar sigue con su propia línea, que dice lo mismo que la tuya.</translation>
    </message>
    <message>
        <source>Correct!</source>
        <translation>¡Correcto!</translation>
    </message>
    <message>
        <source>That is true, but it does not bring %1 closer to standing alone.</source>
        <translation>Es cierto, pero no te acerca a despejar %1.</translation>
    </message>
    <message>
        <source>Wrong. The mistake: %1.</source>
        <translation>Incorrecto. El error: %1.</translation>
    </message>
    <message>
        <source>Wrong: %1 no longer appears in your line.</source>
        <translation>Incorrecto: %1 ya no aparece en tu línea.</translation>
    </message>
    <message>
        <source>Wrong: your line does not give the same value of %1.</source>
        <translation>Incorrecto: tu línea no da el mismo valor de %1.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Answer %1</source>
        <translation>Respuesta %1</translation>
    </message>
    <message>
        <source>Marked correct</source>
        <translation>Marcada como correcta</translation>
    </message>
    <message>
        <source>Marked wrong; choose it again for the explanation</source>
        <translation>Marcada como incorrecta; vuelve a elegirla para ver la explicación</translation>
    </message>
    <message>
        <source>pelomar</source>
        <translation>pelomar</translation>
    </message>
    <message>
        <source>What shall I do?</source>
        <translation>¿Qué tengo que hacer?</translation>
    </message>
    <message>
        <source>Explanation of the mistake</source>
        <translation>Explicación del error</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>About pelomar</source>
        <translation>Acerca de pelomar</translation>
    </message>
    <message>
        <source>About Qt</source>
        <translation>Acerca de Qt</translation>
    </message>
    <message>
        <source>This program uses Qt version </source>
        <translation>Este programa usa la versión de Qt </translation>
    </message>
    <message>
        <source>Qt is a C++ toolkit for cross-platform application development.</source>
        <translation>Qt es un conjunto de herramientas de C++ para desarrollar aplicaciones multiplataforma.</translation>
    </message>
    <message>
        <source>Qt provides single-source portability across all major desktop operating systems. It is also available for embedded Linux and other embedded and mobile operating systems.</source>
        <translation>Qt permite llevar un mismo código fuente a todos los sistemas operativos de escritorio importantes. También está disponible para Linux embebido y para otros sistemas operativos embebidos y móviles.</translation>
    </message>
    <message>
        <source>Qt is available under three different licensing options designed to accommodate the needs of our various users.</source>
        <translation>Qt se ofrece con tres opciones de licencia distintas, pensadas para las necesidades de sus distintos usuarios.</translation>
    </message>
    <message>
        <source>Qt licensed under our commercial licence agreement is appropriate for development of proprietary/commercial software where you do not want to share any source code with third parties or otherwise cannot comply with the terms of the GNU LGPL version 3 or GNU LGPL version 2.1.</source>
        <translation>Qt con licencia comercial es adecuado para desarrollar software privativo o comercial cuando no se quiere compartir el código fuente con terceros o no se pueden cumplir por otro motivo las condiciones de la GNU LGPL versión 3 o de la GNU LGPL versión 2.1.</translation>
    </message>
    <message>
        <source>Qt licensed under the GNU LGPL version 3 is appropriate for the development of Qt applications provided you can comply with the terms and conditions of the GNU LGPL version 3.</source>
        <translation>Qt con la GNU LGPL versión 3 es adecuado para desarrollar aplicaciones Qt, siempre que se puedan cumplir los términos y condiciones de la GNU LGPL versión 3.</translation>
    </message>
    <message>
        <source>Qt licensed under the GNU LGPL version 2.1 is appropriate for the development of Qt applications provided you can comply with the terms and conditions of the GNU LGPL version 2.1.</source>
        <translation>Qt con la GNU LGPL versión 2.1 es adecuado para desarrollar aplicaciones Qt, siempre que se puedan cumplir los términos y condiciones de la GNU LGPL versión 2.1.</translation>
    </message>
    <message>
        <source>Please see &lt;a href=&quot;https://www.qt.io/licensing/&quot;&gt;qt.io/licensing&lt;/a&gt; for an overview of Qt licensing.</source>
        <translation>En &lt;a href=&quot;https://www.qt.io/licensing/&quot;&gt;qt.io/licensing&lt;/a&gt; hay un resumen de las licencias de Qt.</translation>
    </message>
    <message>
        <source>Copyright (C) The Qt Company Ltd and other contributors.</source>
        <translation>Copyright (C) The Qt Company Ltd y otros colaboradores.</translation>
    </message>
    <message>
        <source>Qt and the Qt logo are trademarks of The Qt Company Ltd.</source>
        <translation>Qt y el logotipo de Qt son marcas comerciales de The Qt Company Ltd.</translation>
    </message>
    <message>
        <source>Qt is The Qt Company Ltd product developed as an open source project. See &lt;a href=&quot;https://www.qt.io/&quot;&gt;qt.io&lt;/a&gt; for more information.</source>
        <translation>Qt es un producto de The Qt Company Ltd desarrollado como proyecto de código abierto. Hay más información en &lt;a href=&quot;https://www.qt.io/&quot;&gt;qt.io&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>About the Font</source>
        <translation>Acerca de la fuente</translation>
    </message>
    <message>
        <source>This program uses the font &apos;Caroni&apos;</source>
        <translation>Este programa usa la fuente «Caroni»</translation>
    </message>
    <message>
        <source>.</source>
        <comment>first occurence, possible placeholder</comment>
        <translation>.</translation>
    </message>
    <message>
        <source>It is licensed under the SIL Open Font License, Version 1.1.</source>
        <translation>Se distribuye con la licencia SIL Open Font License, versión 1.1.</translation>
    </message>
    <message>
        <source>.</source>
        <comment>second occurence, possible placeholder</comment>
        <translation>.</translation>
    </message>
    <message>
        <source>Reset scores</source>
        <translation>Poner a cero las puntuaciones</translation>
    </message>
    <message>
        <source>Do you really want to reset all scores? Your answer history and the Progress page stay as they are.</source>
        <translation>¿De verdad quieres poner a cero todas las puntuaciones? Tu historial de respuestas y la página Progreso se quedan como están.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Poner a cero</translation>
    </message>
    <message>
        <source>new</source>
        <translation>otra</translation>
    </message>
    <message>
        <source>Steps tried:</source>
        <translation>Intentos:</translation>
    </message>
    <message>
        <source>Steps correct:</source>
        <translation>Aciertos:</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Fácil</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Medio</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Difícil</translation>
    </message>
    <message>
        <source>Difficulty</source>
        <translation>Dificultad</translation>
    </message>
    <message>
        <source>pelomar is free software: you may share and change it under the GNU General Public License, version 3 or any later version.</source>
        <translation>pelomar es software libre: puedes redistribuirlo y modificarlo según los términos de la Licencia Pública General de GNU (GNU General Public License), versión 3 o cualquier versión posterior.</translation>
    </message>
    <message>
        <source>This program was written to help learners of mathematics and science practise the basics of solving equations.</source>
        <translation>Este programa se ha escrito para ayudar a los alumnos de matemáticas y ciencias a practicar lo básico de la resolución de ecuaciones.</translation>
    </message>
    <message>
        <source>Caroni is made from Andika, a free font available from</source>
        <translation>Caroni está hecha a partir de Andika, una fuente libre que se puede descargar en</translation>
    </message>
    <message>
        <source>Licence information can be found at</source>
        <translation>La información sobre la licencia está en</translation>
    </message>
    <message>
        <source>or at</source>
        <translation>o en</translation>
    </message>
    <message>
        <source>For this program the font was renamed &apos;Caroni&apos; and given a centred dot as its multiplication sign; nothing else was changed.</source>
        <translation>Para este programa, la fuente se ha renombrado «Caroni» y se le ha dado un punto centrado como signo de multiplicar; no se ha cambiado nada más.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Experto</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progreso</translation>
    </message>
    <message>
        <source>%1 of %2 right at the first try</source>
        <translation>%1 de %2 correctos al primer intento</translation>
    </message>
    <message>
        <source>No steps yet</source>
        <translation>Aún sin pasos</translation>
    </message>
    <message>
        <source>mastered</source>
        <translation>dominado</translation>
    </message>
    <message>
        <source>Explain</source>
        <translation>Explicar</translation>
    </message>
    <message>
        <source>Explain: %1</source>
        <translation>Explicar: %1</translation>
    </message>
    <message>
        <source>Right at the first try, per day</source>
        <translation>Correctos al primer intento, por día</translation>
    </message>
    <message>
        <source>Nothing to show yet. Answer a few steps, and this page shows how you are getting on: day by day, for each operation, and the mistakes to look out for.</source>
        <translation>Todavía no hay nada que mostrar. Responde a unos cuantos pasos y esta página te mostrará cómo vas: día a día, en cada operación, y los errores a los que debes prestar atención.</translation>
    </message>
    <message>
        <source>Each operation, over its last 20 steps</source>
        <translation>Cada operación, en sus últimos 20 pasos</translation>
    </message>
    <message>
        <source>Most frequent mistakes in the last 30 days</source>
        <translation>Errores más frecuentes en los últimos 30 días</translation>
    </message>
    <message>
        <source>No mistakes in the last 30 days.</source>
        <translation>Ningún error en los últimos 30 días.</translation>
    </message>
    <message>
        <source>Altogether</source>
        <translation>En total</translation>
    </message>
    <message>
        <source>Answers given</source>
        <translation>Respuestas dadas</translation>
    </message>
    <message>
        <source>Steps answered</source>
        <translation>Pasos respondidos</translation>
    </message>
    <message>
        <source>Right at the first try</source>
        <translation>Correctos al primer intento</translation>
    </message>
    <message>
        <source>Right after opening the hint</source>
        <translation>Correctos tras abrir la ayuda</translation>
    </message>
    <message>
        <source>Practice</source>
        <translation>Práctica</translation>
    </message>
    <message>
        <source>Practise weak spots</source>
        <translation>Practicar los puntos débiles</translation>
    </message>
    <message>
        <source>New tasks then work on the operations you have mastered least, and the wrong answers offered are more often the mistakes you made lately.</source>
        <translation>Las nuevas tareas practican entonces las operaciones que menos dominas, y entre las respuestas incorrectas aparecen más a menudo los errores que has cometido últimamente.</translation>
    </message>
    <message>
        <source>For your teacher</source>
        <translation>Para tu profesor</translation>
    </message>
    <message>
        <source>Every answer, as a table that a spreadsheet opens (CSV).</source>
        <translation>Todas las respuestas, en una tabla que abre cualquier hoja de cálculo (CSV).</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Exportar…</translation>
    </message>
    <message>
        <source>Export the history as a CSV file</source>
        <translation>Exportar el historial como archivo CSV</translation>
    </message>
    <message>
        <source>Export the history</source>
        <translation>Exportar el historial</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Archivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>The history has been saved in %1.</source>
        <translation>El historial se ha guardado en %1.</translation>
    </message>
    <message>
        <source>The history could not be saved: %1.</source>
        <translation>No se ha podido guardar el historial: %1.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Replace the file?</source>
        <translation>¿Reemplazar el archivo?</translation>
    </message>
    <message>
        <source>Make the file?</source>
        <translation>¿Crear el archivo?</translation>
    </message>
    <message>
        <source>%1 is a link. The export will replace the file it leads to: %2</source>
        <translation>%1 es un enlace. La exportación reemplazará el archivo al que lleva: %2</translation>
    </message>
    <message>
        <source>%1 is a link. The export will make the file it leads to: %2</source>
        <translation>%1 es un enlace. La exportación creará el archivo al que lleva: %2</translation>
    </message>
    <message>
        <source>d MMM</source>
        <extracomment>The day under the chart, as Qt&apos;s date formats write it: 2 Dec</extracomment>
        <translation>d MMM</translation>
    </message>
    <message>
        <source>%1 already exists. The export will replace it.</source>
        <translation>%1 ya existe. La exportación lo reemplazará.</translation>
    </message>
    <message>
        <source>Write the steps</source>
        <translation>Escribir los pasos</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Elegir</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Escribir</translation>
    </message>
    <message>
        <source>Steps written</source>
        <translation>Pasos escritos</translation>
    </message>
    <message>
        <source>Written steps right at the first try</source>
        <translation>Pasos escritos correctos al primer intento</translation>
    </message>
    <message>
        <source>Chosen steps right at the first try</source>
        <translation>Pasos elegidos correctos al primer intento</translation>
    </message>
    <message>
        <source>square root</source>
        <translation>raíz cuadrada</translation>
    </message>
    <message>
        <source>squared</source>
        <translation>al cuadrado</translation>
    </message>
    <message>
        <source>times</source>
        <translation>por</translation>
    </message>
    <message>
        <source>divided by</source>
        <translation>dividido entre</translation>
    </message>
    <message>
        <source>opening bracket</source>
        <translation>abrir paréntesis</translation>
    </message>
    <message>
        <source>closing bracket</source>
        <translation>cerrar paréntesis</translation>
    </message>
    <message>
        <source>equals</source>
        <translation>igual</translation>
    </message>
    <message>
        <source>Type the next line, for example %1</source>
        <translation>Escribe la siguiente línea, por ejemplo %1</translation>
    </message>
    <message>
        <source>The next line</source>
        <translation>La siguiente línea</translation>
    </message>
    <message>
        <source>Explain the mistake</source>
        <translation>Explicar el error</translation>
    </message>
    <message>
        <source>sorted from the top down</source>
        <translation>ordenado de mayor a menor</translation>
    </message>
    <message>
        <source>sorted from the bottom up</source>
        <translation>ordenado de menor a mayor</translation>
    </message>
    <message>
        <source>Sorts the table by this column</source>
        <translation>Ordena la tabla por esta columna</translation>
    </message>
    <message>
        <source>No history yet: the counts of the score file only</source>
        <translation>Aún no hay historial: solo las cifras del archivo de puntuaciones</translation>
    </message>
    <message>
        <source>No answers yet</source>
        <translation>Aún sin respuestas</translation>
    </message>
    <message>
        <source>Answers in the last 7 days</source>
        <translation>Respuestas de los últimos 7 días</translation>
    </message>
    <message>
        <source>Answers in all</source>
        <translation>Respuestas en total</translation>
    </message>
    <message>
        <source>Right at the first try in the last 7 days</source>
        <translation>Correctas al primer intento en los últimos 7 días</translation>
    </message>
    <message>
        <source>Most frequent mistake in the last 30 days</source>
        <translation>Error más frecuente de los últimos 30 días</translation>
    </message>
    <message>
        <source>Last active</source>
        <translation>Última actividad</translation>
    </message>
    <message>
        <source>never</source>
        <translation>nunca</translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation>Alumno</translation>
    </message>
    <message>
        <source>Last 7 days</source>
        <translation>Últimos 7 días</translation>
    </message>
    <message>
        <source>In all</source>
        <translation>En total</translation>
    </message>
    <message>
        <source>First try</source>
        <translation>Primer intento</translation>
    </message>
    <message>
        <source>Operations</source>
        <translation>Operaciones</translation>
    </message>
    <message>
        <source>Most frequent mistake (30 days)</source>
        <translation>Error más frecuente (30 días)</translation>
    </message>
    <message>
        <source>Pupils</source>
        <translation>Alumnos</translation>
    </message>
    <message>
        <source>Class overview: %1</source>
        <translation>Vista de la clase: %1</translation>
    </message>
    <message>
        <source>Class overview</source>
        <translation>Vista de la clase</translation>
    </message>
    <message>
        <source>Open class folder…</source>
        <translation>Abrir carpeta de la clase…</translation>
    </message>
    <message>
        <source>Open a class folder</source>
        <translation>Abrir una carpeta de clase</translation>
    </message>
    <message>
        <source>Read again</source>
        <translation>Volver a leer</translation>
    </message>
    <message>
        <source>Read the pupils&apos; folders again</source>
        <translation>Volver a leer las carpetas de los alumnos</translation>
    </message>
    <message>
        <source>All pupils</source>
        <translation>Todos los alumnos</translation>
    </message>
    <message>
        <source>Not active in the last 7 days</source>
        <translation>Sin actividad en los últimos 7 días</translation>
    </message>
    <message>
        <source>Below mastery in an operation</source>
        <translation>Una operación aún sin dominar</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>Export the table as a CSV file</source>
        <translation>Exportar la tabla como archivo CSV</translation>
    </message>
    <message>
        <source>Export all answers…</source>
        <translation>Exportar todas las respuestas…</translation>
    </message>
    <message>
        <source>Export every pupil&apos;s answers as one CSV file</source>
        <translation>Exportar las respuestas de todos los alumnos en un solo archivo CSV</translation>
    </message>
    <message>
        <source>Pupils read: %1 of %2</source>
        <translation>Alumnos leídos: %1 de %2</translation>
    </message>
    <message>
        <source>Pupils: %1</source>
        <translation>Alumnos: %1</translation>
    </message>
    <message>
        <source>Pupils shown: %1 of %2</source>
        <translation>Alumnos mostrados: %1 de %2</translation>
    </message>
    <message>
        <source>Choose the class folder: the folder that holds one folder for each pupil, in which that pupil starts pelomar.</source>
        <translation>Elegir la carpeta de la clase: la carpeta que contiene una carpeta por alumno, en la que ese alumno inicia pelomar.</translation>
    </message>
    <message>
        <source>↑ ↓ choose a pupil, Return opens their progress, → reaches “Explain”.</source>
        <translation>↑ ↓ eligen un alumno, ↵ abre su progreso, → llega a «Explicar».</translation>
    </message>
    <message>
        <source>Choose the class folder</source>
        <translation>Elegir la carpeta de la clase</translation>
    </message>
    <message>
        <source>Export all answers</source>
        <translation>Exportar todas las respuestas</translation>
    </message>
    <message>
        <source>Export the class table</source>
        <translation>Exportar la tabla de la clase</translation>
    </message>
    <message>
        <source>The file could not be saved: %1.</source>
        <translation>No se pudo guardar el archivo: %1.</translation>
    </message>
    <message>
        <source>The answers have been saved in %1. Left out, as their history cannot be read: %2 of the pupils.</source>
        <translation>Las respuestas se han guardado en %1. Se han omitido, porque su historial no se puede leer: %2 alumnos.</translation>
    </message>
    <message>
        <source>The answers have been saved in %1.</source>
        <translation>Las respuestas se han guardado en %1.</translation>
    </message>
    <message>
        <source>The table has been saved in %1.</source>
        <translation>La tabla se ha guardado en %1.</translation>
    </message>
    <message>
        <source>Progress of %1</source>
        <translation>Progreso de %1</translation>
    </message>
    <message>
        <source>More help</source>
        <translation>Más ayuda</translation>
    </message>
    <message>
        <source>Show the step</source>
        <translation>Mostrar el paso</translation>
    </message>
    <message>
        <source>The next line:</source>
        <translation>La línea siguiente:</translation>
    </message>
    <message>
        <source>You chose:</source>
        <translation>Has elegido:</translation>
    </message>
    <message>
        <source>Right:</source>
        <translation>Correcto:</translation>
    </message>
    <message>
        <source>Your step:</source>
        <translation>Tu paso:</translation>
    </message>
    <message>
        <source>For example:</source>
        <translation>Por ejemplo:</translation>
    </message>
    <message>
        <source>Wrong:</source>
        <translation>Incorrecto:</translation>
    </message>
    <message>
        <source>Reading the class from the class server…</source>
        <translation>Leyendo la clase del servidor de clase…</translation>
    </message>
    <message>
        <source>From the class server, read again every few seconds.</source>
        <translation>Del servidor de clase; se vuelve a leer cada pocos segundos.</translation>
    </message>
    <message>
        <source>Reading the answers of %1…</source>
        <translation>Leyendo las respuestas de %1…</translation>
    </message>
</context>
</TS>
