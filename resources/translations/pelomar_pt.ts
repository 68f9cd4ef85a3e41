<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT">
<context>
    <name>AnswerSender</name>
    <message>
        <source>Answers are kept on this computer and sent when the class server can be reached: %1</source>
        <translation>As respostas ficam guardadas neste computador e serão enviadas para o servidor da turma quando for possível contactá-lo: %1</translation>
    </message>
</context>
<context>
    <name>ClassView</name>
    <message>
        <source>The folder cannot be read: %1.</source>
        <translation>A pasta não pode ser lida: %1.</translation>
    </message>
    <message>
        <source>There are no pupils&apos; folders in this folder. Each pupil has a folder of their own inside it, where they start pelomar.</source>
        <translation>Esta pasta não contém pastas de alunos. Cada aluno tem lá dentro a sua própria pasta, onde inicia o pelomar.</translation>
    </message>
    <message>
        <source>The history cannot be read: %1.</source>
        <translation>O histórico não pode ser lido: %1.</translation>
    </message>
    <message>
        <source>no file was chosen</source>
        <translation>não foi escolhido nenhum ficheiro</translation>
    </message>
    <message>
        <source>The class server holds no class %1 that %2 may read.</source>
        <translation>O servidor da turma não tem nenhuma turma %1 que %2 possa ler.</translation>
    </message>
    <message>
        <source>%1 The table shows the class as it was read last; it is read again every few seconds.</source>
        <translation>%1 A tabela mostra a turma tal como foi lida da última vez; é lida de novo a cada poucos segundos.</translation>
    </message>
    <message>
        <source>%1 It is tried again every few seconds.</source>
        <translation>%1 Volta a tentar-se a cada poucos segundos.</translation>
    </message>
    <message>
        <source>The answers cannot be read from the class server: %1</source>
        <translation>Não é possível ler as respostas do servidor da turma: %1</translation>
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
        <translation>Pratica passo a passo a resolução de equações literais: escolhe o passo seguinte correto
entre até quatro candidatos e lê porque é que um errado está errado.

As pontuações são guardadas em score.json, na pasta a partir da qual o pelomar é iniciado;
inicia-o a partir de uma pasta diferente para cada aluno.

Também são aceites opções do Qt como -platform, -reverse e -style.</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for the options.</source>
        <translation>Experimenta &apos;%1 --help&apos; para veres as opções.</translation>
    </message>
    <message>
        <source>Shows this help.</source>
        <translation>Mostra esta ajuda.</translation>
    </message>
    <message>
        <source>takes no arguments, but was given %1</source>
        <translation>não aceita argumentos, mas recebeu %1</translation>
    </message>
    <message>
        <source>needs a graphical display for its window, but none was found (is DISPLAY set?)</source>
        <translation>precisa de um ecrã gráfico para a sua janela, mas não encontrou nenhum (a variável DISPLAY está definida?)</translation>
    </message>
    <message>
        <source>Opens the class overview of the class on the class server that FILE describes (host, database, class, the teacher&apos;s user name and password file).</source>
        <translation>Abre a visão da turma no servidor da turma que FILE descreve (anfitrião, base de dados, turma, nome de utilizador e ficheiro da palavra-passe do professor).</translation>
    </message>
    <message>
        <source>--class-server takes one file and nothing besides it</source>
        <translation>--class-server aceita um único ficheiro e mais nada</translation>
    </message>
    <message>
        <source>Sends the answers to the class server that FILE describes (without it, pelomar-server.conf in the folder pelomar is started from, when there is one).</source>
        <translation>Envia as respostas para o servidor da turma descrito em FILE (sem esta opção, para o de pelomar-server.conf na pasta a partir da qual o pelomar é iniciado, se existir).</translation>
    </message>
</context>
<context>
    <name>EquationInfo</name>
    <message>
        <source>&lt;p&gt;The above equation is to be solved for the variable </source>
        <translation>&lt;p&gt;A equação acima deve ser resolvida em ordem à variável </translation>
    </message>
    <message>
        <source>Choose the (only) correct answer for the given equation from the available buttons.&lt;/p&gt;</source>
        <translation>Escolhe, entre os botões disponíveis, a (única) resposta correta para esta equação.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;When solving a &lt;b&gt;square&lt;/b&gt;, the other side of the equation has been &lt;b&gt;squared&lt;/b&gt;.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Ao resolver um &lt;b&gt;quadrado&lt;/b&gt;, o outro membro da equação foi &lt;b&gt;elevado ao quadrado&lt;/b&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;In order to avoid mistakes like this one, you should prefer moving the subtrahend to the other side.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Para evitar erros como este, é preferível passar o subtrativo para o outro membro.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;In order to avoid mistakes like this one, you should prefer moving the divisor to the other side.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Para evitar erros como este, é preferível passar o divisor para o outro membro.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;We have to solve the multiplication first, because it contains the addition as one factor (in brackets).&lt;/p&gt;</source>
        <translation>&lt;p&gt;Temos de resolver primeiro a multiplicação, porque ela contém a adição como um dos seus fatores (entre parênteses).&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;We have to solve the multiplication first, because it contains the subtraction as one factor (in brackets).&lt;/p&gt;</source>
        <translation>&lt;p&gt;Temos de resolver primeiro a multiplicação, porque ela contém a subtração como um dos seus fatores (entre parênteses).&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;u&gt;As a rule, we want to get our variable out of a divisor whenever we can.&lt;/u&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;u&gt;Regra geral: sempre que possível, tiramos a nossa variável do denominador.&lt;/u&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;No current solve strategy could be found.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Não foi encontrada nenhuma estratégia de resolução para este passo.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;An addition can be solved by &lt;b&gt;subtracting&lt;/b&gt; the term in question from both sides of the equals sign. The term then disappears from the original side. So it has to be subtracted from the &apos;target&apos; side, not added to it.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Uma adição resolve-se &lt;b&gt;subtraindo&lt;/b&gt; a parcela em questão a ambos os membros da equação. Essa parcela desaparece então do membro original. Por isso, no membro de «destino» ela tem de ser subtraída e não adicionada.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;A multiplication can be solved by &lt;b&gt;dividing&lt;/b&gt; both sides of the equals sign by the factor in question. The factor then disappears from the original side. So the &apos;target&apos; side has to be divided by it, not multiplied by it.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Uma multiplicação resolve-se &lt;b&gt;dividindo&lt;/b&gt; ambos os membros da equação pelo fator em questão. Esse fator desaparece então do membro original. Por isso, o membro de «destino» tem de ser dividido por ele e não multiplicado.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;A subtraction can be solved by &lt;b&gt;adding&lt;/b&gt; the term in question to both sides of the equals sign. The term then disappears from the original side. So it has to be added to the &apos;target&apos; side, not subtracted from it.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Uma subtração resolve-se &lt;b&gt;adicionando&lt;/b&gt; o termo em questão a ambos os membros da equação. Esse termo desaparece então do membro original. Por isso, tem de ser adicionado ao membro de «destino» e não subtraído.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;A division can be solved by &lt;b&gt;multiplying&lt;/b&gt; both sides of the equals sign by the divisor (the lower part of the fraction). The divisor then disappears from the original side. So the &apos;target&apos; side has to be multiplied by it.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Uma divisão resolve-se &lt;b&gt;multiplicando&lt;/b&gt; ambos os membros da equação pelo divisor (o denominador da fração). O divisor desaparece então do membro original. Por isso, o membro de «destino» tem de ser multiplicado por ele.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;A square can be solved by taking the &lt;b&gt;square root&lt;/b&gt; of both sides of the equals sign. The square then disappears from the original side, and the &apos;target&apos; side ends up under a square root.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Um quadrado resolve-se extraindo a &lt;b&gt;raiz quadrada&lt;/b&gt; de ambos os membros da equação. O quadrado desaparece então do membro original, e o membro de «destino» fica dentro de uma raiz quadrada.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;When solving a &lt;b&gt;square root&lt;/b&gt;, we have taken the square root of the other side of the equation.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Ao resolver uma &lt;b&gt;raiz quadrada&lt;/b&gt;, extraímos a raiz quadrada do outro membro da equação.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;A square root can be solved by &lt;b&gt;squaring&lt;/b&gt; both sides of the equals sign. The square root then disappears from the original side, and the &apos;target&apos; side is squared.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Uma raiz quadrada resolve-se &lt;b&gt;elevando ao quadrado&lt;/b&gt; ambos os membros da equação. A raiz quadrada desaparece então do membro original, e o membro de «destino» fica elevado ao quadrado.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The inverse operation of addition is subtraction.&lt;/p&gt;</source>
        <translation>&lt;p&gt;A operação inversa da adição é a subtração.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The inverse operation of multiplication is division.&lt;/p&gt;</source>
        <translation>&lt;p&gt;A operação inversa da multiplicação é a divisão.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The inverse operation of subtraction is addition.&lt;/p&gt;</source>
        <translation>&lt;p&gt;A operação inversa da subtração é a adição.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The inverse operation of division is multiplication.&lt;/p&gt;</source>
        <translation>&lt;p&gt;A operação inversa da divisão é a multiplicação.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;We have to solve the addition first, because the product binds more strongly and has to be seen as one summand of the (&apos;outer&apos;) sum.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Temos de resolver primeiro a adição, porque o produto tem prioridade e tem de ser visto como uma única parcela da soma («exterior»).&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;We have to solve the subtraction first, because the product binds more strongly and has to be seen as one part of the (&apos;outer&apos;) subtraction.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Temos de resolver primeiro a subtração, porque o produto tem prioridade e tem de ser visto como um único termo da subtração («exterior»).&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;We have to solve the addition first, because the division binds more strongly and has to be seen as one summand of the (&apos;outer&apos;) sum.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Temos de resolver primeiro a adição, porque a divisão tem prioridade e tem de ser vista como uma única parcela da soma («exterior»).&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;We have to solve the subtraction first, because the division binds more strongly and has to be seen as one part of the (&apos;outer&apos;) subtraction.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Temos de resolver primeiro a subtração, porque a divisão tem prioridade e tem de ser vista como um único termo da subtração («exterior»).&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;We have to solve the division first, because it contains the addition as just one part (above or below the fraction bar).&lt;/p&gt;</source>
        <translation>&lt;p&gt;Temos de resolver primeiro a divisão, porque ela contém a adição apenas como uma das suas partes (acima ou abaixo do traço de fração).&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;We have to solve the division first, because it contains the subtraction as just one part (above or below the fraction bar).&lt;/p&gt;</source>
        <translation>&lt;p&gt;Temos de resolver primeiro a divisão, porque ela contém a subtração apenas como uma das suas partes (acima ou abaixo do traço de fração).&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;u&gt;As a rule, we have to apply the inverse operation to move a term to the other side.&lt;/u&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;u&gt;Regra geral: para passar um termo para o outro membro, temos de aplicar a operação inversa.&lt;/u&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;u&gt;As a rule, we have to apply the inverse operation to move a term to the other side. But we must not forget that the remaining part may keep a minus sign, so it is safer to do as suggested above.&lt;/u&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;u&gt;Regra geral: para passar um termo para o outro membro, temos de aplicar a operação inversa. Mas não nos podemos esquecer de que a parte restante pode manter um sinal de menos; por isso, é mais seguro fazer como se sugere acima.&lt;/u&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;u&gt;As a rule, we have to apply the (correct!) inverse operation to move a term to the other side.&lt;/u&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;u&gt;Regra geral: para passar um termo para o outro membro, temos de aplicar a operação inversa (correta!).&lt;/u&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;u&gt;As a rule, multiplication and division take precedence over addition and subtraction.&lt;/u&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;u&gt;Regra geral: a multiplicação e a divisão têm prioridade sobre a adição e a subtração.&lt;/u&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;u&gt;As a rule, we have to obey the order of operations and solve the outermost one first.&lt;/u&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;u&gt;Regra geral: temos de respeitar a ordem das operações e resolver primeiro a mais exterior.&lt;/u&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The variable &lt;font color=&quot;red&quot;&gt;&lt;b&gt; %1 &lt;/b&gt;&lt;/font&gt; we are looking for is part of an addition here. We want to move the summand without our variable to the other side of the equals sign.&lt;/p&gt;</source>
        <translation>&lt;p&gt;A variável procurada &lt;font color=&quot;red&quot;&gt;&lt;b&gt; %1 &lt;/b&gt;&lt;/font&gt; faz aqui parte de uma adição. Queremos passar a parcela sem a nossa variável para o outro membro da equação.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The variable &lt;font color=&quot;red&quot;&gt;&lt;b&gt;%1&lt;/b&gt;&lt;/font&gt; we are looking for is part of a subtraction here. We want to move the subtrahend (the right part of the subtraction) to the other side of the equals sign, whether it contains the variable or not.&lt;/p&gt;</source>
        <translation>&lt;p&gt;A variável procurada &lt;font color=&quot;red&quot;&gt;&lt;b&gt;%1&lt;/b&gt;&lt;/font&gt; faz aqui parte de uma subtração. Queremos passar o subtrativo (a parte direita da subtração) para o outro membro da equação, quer contenha a variável, quer não.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The variable &lt;font color=&quot;red&quot;&gt;&lt;b&gt;%1&lt;/b&gt;&lt;/font&gt; we are looking for is part of a multiplication here. We want to move the factor without our variable to the other side of the equals sign.&lt;/p&gt;</source>
        <translation>&lt;p&gt;A variável procurada &lt;font color=&quot;red&quot;&gt;&lt;b&gt;%1&lt;/b&gt;&lt;/font&gt; faz aqui parte de uma multiplicação. Queremos passar o fator sem a nossa variável para o outro membro da equação.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The variable &lt;font color=&quot;red&quot;&gt;&lt;b&gt;%1&lt;/b&gt;&lt;/font&gt; we are looking for is part of a division here. We want to move the divisor (the lower part of the fraction) to the other side of the equals sign, whether it contains the variable or not.&lt;/p&gt;</source>
        <translation>&lt;p&gt;A variável procurada &lt;font color=&quot;red&quot;&gt;&lt;b&gt;%1&lt;/b&gt;&lt;/font&gt; faz aqui parte de uma divisão. Queremos passar o divisor (a parte de baixo da fração) para o outro membro da equação, quer contenha a variável, quer não.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The variable &lt;font color=&quot;red&quot;&gt;&lt;b&gt;%1&lt;/b&gt;&lt;/font&gt; we are looking for (or at least the term it is in) is squared. We want to take the square root of both sides of the equation. That removes the square on the variable&apos;s side.&lt;/p&gt;</source>
        <translation>&lt;p&gt;A variável procurada &lt;font color=&quot;red&quot;&gt;&lt;b&gt;%1&lt;/b&gt;&lt;/font&gt; (ou pelo menos o termo em que ela se encontra) está elevada ao quadrado. Queremos extrair a raiz quadrada de ambos os membros da equação. Isso elimina o quadrado no membro da variável.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The variable &lt;font color=&quot;red&quot;&gt;&lt;b&gt;%1&lt;/b&gt;&lt;/font&gt; we are looking for (or at least the term it is in) is inside a square root. We want to square both sides of the equation. That removes the square root on the variable&apos;s side.&lt;/p&gt;</source>
        <translation>&lt;p&gt;A variável procurada &lt;font color=&quot;red&quot;&gt;&lt;b&gt;%1&lt;/b&gt;&lt;/font&gt; (ou pelo menos o termo em que ela se encontra) está dentro de uma raiz quadrada. Queremos elevar ambos os membros da equação ao quadrado. Isso elimina a raiz quadrada no membro da variável.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;All letters stand for positive numbers, and the squared term is built from them without any minus sign, so it is positive as well. That is why the square root of its square gives back exactly this term.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Todas as letras representam números positivos, e o termo elevado ao quadrado é formado por elas sem nenhum sinal de menos, logo também é positivo. Por isso, a raiz quadrada do seu quadrado volta a ser exatamente esse termo.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;A division cannot be turned round: 6/3 is not the same as 3/6. To undo the multiplication, the whole other side is divided by the factor, so the other side goes above the fraction bar and the factor below it.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Uma divisão não se pode inverter: 6/3 não é o mesmo que 3/6. Para desfazer a multiplicação, divide-se todo o outro membro pelo fator: o outro membro fica por cima do traço de fração e o fator por baixo.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The other side has to be divided as a whole: every part of it is divided by the factor, so the whole other side goes above the fraction bar.&lt;/p&gt;</source>
        <translation>&lt;p&gt;O outro membro tem de ser dividido por inteiro: cada uma das suas partes é dividida pelo fator, por isso todo o outro membro fica por cima do traço de fração.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The other side has to be multiplied as a whole: every part of it is multiplied by the divisor, so the whole other side goes in brackets.&lt;/p&gt;</source>
        <translation>&lt;p&gt;O outro membro tem de ser multiplicado por inteiro: cada uma das suas partes é multiplicada pelo divisor, por isso todo o outro membro fica entre parênteses.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;An addition is solved by &lt;b&gt;subtracting&lt;/b&gt; the term in question from both sides. So the other side comes first, and the moved term is subtracted from it.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Uma adição resolve-se &lt;b&gt;subtraindo&lt;/b&gt; o termo em causa aos dois membros. Assim, o outro membro vem primeiro e subtrai-se-lhe o termo que mudou de membro.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;A square is a term multiplied by itself, not by 2. It is undone by taking the &lt;b&gt;square root&lt;/b&gt; of both sides.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Um quadrado é um termo multiplicado por si próprio, não por 2. Desfaz-se extraindo a &lt;b&gt;raiz quadrada&lt;/b&gt; dos dois membros.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;When solving a &lt;b&gt;square root&lt;/b&gt;, the other side of the equation has been &lt;b&gt;doubled&lt;/b&gt;.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Ao resolver uma &lt;b&gt;raiz quadrada&lt;/b&gt;, o outro membro da equação foi &lt;b&gt;multiplicado por 2&lt;/b&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;A square root is undone by &lt;b&gt;squaring&lt;/b&gt; both sides, that is, by multiplying each side by itself, not by 2.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Uma raiz quadrada desfaz-se &lt;b&gt;elevando ao quadrado&lt;/b&gt; os dois membros, ou seja, multiplicando cada membro por si próprio, não por 2.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The square root of a sum is not the sum of the square roots: √(9 + 16) is 5, but √9 + √16 is 7. The root goes over the whole other side.&lt;/p&gt;</source>
        <translation>&lt;p&gt;A raiz quadrada de uma soma não é a soma das raízes quadradas: √(9 + 16) é 5, mas √9 + √16 é 7. A raiz abrange todo o outro membro.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;When solving a &lt;b&gt;square root&lt;/b&gt;, each part of the other side has been squared instead of the whole side.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Ao resolver uma &lt;b&gt;raiz quadrada&lt;/b&gt;, cada parte do outro membro foi elevada ao quadrado em vez do membro inteiro.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The square of a sum is not the sum of the squares: (2 + 3)² is 25, but 2² + 3² is 13. The whole other side is squared, in brackets.&lt;/p&gt;</source>
        <translation>&lt;p&gt;O quadrado de uma soma não é a soma dos quadrados: (2 + 3)² é 25, mas 2² + 3² é 13. Eleva-se ao quadrado todo o outro membro, entre parênteses.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The square root has to be taken of both sides as a whole, so it goes over the whole other side.&lt;/p&gt;</source>
        <translation>&lt;p&gt;A raiz quadrada tem de ser extraída dos dois membros por inteiro, por isso abrange todo o outro membro.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;When solving a &lt;b&gt;square root&lt;/b&gt;, only one part of the other side has been squared.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Ao resolver uma &lt;b&gt;raiz quadrada&lt;/b&gt;, só uma parte do outro membro foi elevada ao quadrado.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Both sides have to be squared as a whole, so the whole other side is squared, in brackets.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Os dois membros têm de ser elevados ao quadrado por inteiro, por isso eleva-se ao quadrado todo o outro membro, entre parênteses.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;u&gt;As a rule, the order of the two terms of a division or a subtraction matters: swapping them changes the result.&lt;/u&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;u&gt;Regra geral: numa divisão ou numa subtração a ordem dos dois termos conta; trocá-los altera o resultado.&lt;/u&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;u&gt;As a rule, whatever we do to one side of the equation, we have to do to the whole other side.&lt;/u&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;u&gt;Regra geral: o que fazemos a um membro da equação temos de o fazer a todo o outro membro.&lt;/u&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;u&gt;As a rule, a square root or a square applies to the whole side: the root of a sum is not the sum of the roots, and the square of a sum is not the sum of the squares.&lt;/u&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;u&gt;Regra geral: uma raiz quadrada ou um quadrado aplica-se a todo o membro; a raiz de uma soma não é a soma das raízes, e o quadrado de uma soma não é a soma dos quadrados.&lt;/u&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;When solving an &lt;b&gt;addition&lt;/b&gt;, the term %2 without our variable %1 has been &lt;b&gt;added&lt;/b&gt; to the other side of the equation.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Ao resolver uma &lt;b&gt;adição&lt;/b&gt;, a parcela %2 que não contém a nossa variável %1 foi &lt;b&gt;adicionada&lt;/b&gt; ao outro membro da equação.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;When solving a &lt;b&gt;multiplication&lt;/b&gt;, the other side of the equation has been &lt;b&gt;multiplied&lt;/b&gt; by the factor %2 without our variable %1.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Ao resolver uma &lt;b&gt;multiplicação&lt;/b&gt;, o outro membro da equação foi &lt;b&gt;multiplicado&lt;/b&gt; pelo fator %2 que não contém a nossa variável %1.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;When solving a &lt;b&gt;subtraction&lt;/b&gt;, the relevant term (the subtrahend %2, the right part of the subtraction) has been &lt;b&gt;subtracted&lt;/b&gt; from the other side of the equation.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Ao resolver uma &lt;b&gt;subtração&lt;/b&gt;, o termo em questão (o subtrativo %2, a parte direita da subtração) foi &lt;b&gt;subtraído&lt;/b&gt; ao outro membro da equação.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;When solving a &lt;b&gt;division&lt;/b&gt;, the other side of the equation has been &lt;b&gt;divided&lt;/b&gt; by the relevant term (the divisor %2).&lt;/p&gt;</source>
        <translation>&lt;p&gt;Ao resolver uma &lt;b&gt;divisão&lt;/b&gt;, o outro membro da equação foi &lt;b&gt;dividido&lt;/b&gt; pelo termo em questão (o divisor %2).&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;To solve this &lt;b&gt;subtraction&lt;/b&gt;, we have moved the minuend %2 (the left part of the subtraction) to the other side of the equation. Our variable %1 is in the subtrahend, so that&apos;s OK. But we have ignored the fact that the remaining term was subtracted, not added, so the remaining subtrahend has lost its minus sign.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Para resolver esta &lt;b&gt;subtração&lt;/b&gt;, passámos o aditivo %2 (a parte esquerda da subtração) para o outro membro da equação. A nossa variável %1 está no subtrativo, e isso está certo. Mas ignorámos que o termo restante era subtraído e não adicionado; por isso, o subtrativo restante perdeu o seu sinal de menos.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;To solve this &lt;b&gt;division&lt;/b&gt;, we have moved the numerator %2 (the upper part of the fraction) to the other side of the equation. Our variable %1 is in the divisor (the lower part), so that seems to make sense. But we have ignored the fact that the remaining term is still a divisor, with the numerator now being &apos;1&apos;. The remaining term still has to be written below a fraction bar.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Para resolver esta &lt;b&gt;divisão&lt;/b&gt;, passámos o numerador %2 (a parte de cima da fração) para o outro membro da equação. A nossa variável %1 está no denominador (a parte de baixo), por isso isto parece fazer sentido. Mas ignorámos que o termo restante continua a ser um divisor, sendo agora o numerador igual a 1. O termo restante tem de continuar escrito por baixo de um traço de fração.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;To solve this &lt;b&gt;addition&lt;/b&gt;, we have moved the summand %2 that does not contain our variable %1 to the other side of the equation. But instead of being subtracted there, it appears as a divisor.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Para resolver esta &lt;b&gt;adição&lt;/b&gt;, passámos a parcela %2 que não contém a nossa variável %1 para o outro membro da equação. Mas, em vez de ser subtraída, ela aparece aí como divisor.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;To solve this &lt;b&gt;multiplication&lt;/b&gt;, we have moved the factor %2 that does not contain our variable %1 to the other side of the equation. But instead of dividing that side by it, we have subtracted it.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Para resolver esta &lt;b&gt;multiplicação&lt;/b&gt;, passámos o fator %2 que não contém a nossa variável %1 para o outro membro da equação. Mas, em vez de dividirmos esse membro por ele, subtraímo-lo.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;To solve this &lt;b&gt;subtraction&lt;/b&gt;, we have moved the subtrahend %2 (the right part of the subtraction) to the other side of the equation. But instead of adding it there, we have multiplied that side by it.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Para resolver esta &lt;b&gt;subtração&lt;/b&gt;, passámos o subtrativo %2 (a parte direita da subtração) para o outro membro da equação. Mas, em vez de o adicionarmos aí, multiplicámos esse membro por ele.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;To solve this &lt;b&gt;division&lt;/b&gt;, we have moved the divisor %2 (the lower part of the fraction) to the other side of the equation. But instead of multiplying by it, we have added it there.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Para resolver esta &lt;b&gt;divisão&lt;/b&gt;, passámos o divisor %2 (a parte de baixo da fração) para o outro membro da equação. Mas, em vez de multiplicarmos por ele, adicionámo-lo aí.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;To solve this &lt;b&gt;addition&lt;/b&gt; that contains a multiplication, we have moved one factor %2 of the multiplication to the other side of the equation.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Para resolver esta &lt;b&gt;adição&lt;/b&gt;, que contém uma multiplicação, passámos um fator %2 da multiplicação para o outro membro da equação.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;To solve this &lt;b&gt;subtraction&lt;/b&gt; that contains a multiplication, we have moved one factor %2 of the multiplication to the other side of the equation.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Para resolver esta &lt;b&gt;subtração&lt;/b&gt;, que contém uma multiplicação, passámos um fator %2 da multiplicação para o outro membro da equação.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;To solve this &lt;b&gt;addition&lt;/b&gt; that contains a division, we have moved the divisor %2 (the lower part of the fraction) to the other side of the equation.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Para resolver esta &lt;b&gt;adição&lt;/b&gt;, que contém uma divisão, passámos o divisor %2 (a parte de baixo da fração) para o outro membro da equação.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;To solve this &lt;b&gt;subtraction&lt;/b&gt; that contains a division, we have moved the divisor %2 (the lower part of the fraction) to the other side of the equation.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Para resolver esta &lt;b&gt;subtração&lt;/b&gt;, que contém uma divisão, passámos o divisor %2 (a parte de baixo da fração) para o outro membro da equação.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;To solve this &lt;b&gt;multiplication&lt;/b&gt; that contains an addition, we have moved one summand %2 of the addition to the other side of the equation.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Para resolver esta &lt;b&gt;multiplicação&lt;/b&gt;, que contém uma adição, passámos uma parcela %2 da adição para o outro membro da equação.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;To solve this &lt;b&gt;division&lt;/b&gt; that contains an addition, we have moved one summand %2 of the addition to the other side of the equation.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Para resolver esta &lt;b&gt;divisão&lt;/b&gt;, que contém uma adição, passámos uma parcela %2 da adição para o outro membro da equação.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;To solve this &lt;b&gt;multiplication&lt;/b&gt; that contains a subtraction, we have moved the subtrahend %2 (the right part of the subtraction) to the other side of the equation.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Para resolver esta &lt;b&gt;multiplicação&lt;/b&gt;, que contém uma subtração, passámos o subtrativo %2 (a parte direita da subtração) para o outro membro da equação.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;To solve this &lt;b&gt;division&lt;/b&gt; that contains a subtraction, we have moved the subtrahend %2 (the right part of the subtraction) to the other side of the equation.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Para resolver esta &lt;b&gt;divisão&lt;/b&gt;, que contém uma subtração, passámos o subtrativo %2 (a parte direita da subtração) para o outro membro da equação.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;When solving a &lt;b&gt;multiplication&lt;/b&gt;, the factor %2 without our variable has been divided by the other side of the equation, instead of the other side being divided by the factor.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Ao resolver uma &lt;b&gt;multiplicação&lt;/b&gt;, o fator %2 que não contém a nossa variável foi dividido pelo outro membro da equação, em vez de se dividir o outro membro pelo fator.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;When solving a &lt;b&gt;multiplication&lt;/b&gt;, only one part of the other side has been divided by the factor %2.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Ao resolver uma &lt;b&gt;multiplicação&lt;/b&gt;, só uma parte do outro membro foi dividida pelo fator %2.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;When solving a &lt;b&gt;division&lt;/b&gt;, only one part of the other side has been multiplied by the divisor %2.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Ao resolver uma &lt;b&gt;divisão&lt;/b&gt;, só uma parte do outro membro foi multiplicada pelo divisor %2.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;When solving an &lt;b&gt;addition&lt;/b&gt;, the subtraction on the other side has been written the other way round: the other side has been subtracted from the moved term %2.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Ao resolver uma &lt;b&gt;adição&lt;/b&gt;, a subtração no outro membro foi escrita ao contrário: o outro membro foi subtraído ao termo %2 que mudou de membro.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;When solving a &lt;b&gt;square&lt;/b&gt;, the exponent %2 has been treated as a factor: the other side of the equation has been &lt;b&gt;halved&lt;/b&gt;.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Ao resolver um &lt;b&gt;quadrado&lt;/b&gt;, o expoente %2 foi tratado como um fator: o outro membro da equação foi &lt;b&gt;dividido por 2&lt;/b&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;When solving a &lt;b&gt;square&lt;/b&gt;, the exponent %2 has been removed by taking the square root of each part of the other side instead of the whole side.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Ao resolver um &lt;b&gt;quadrado&lt;/b&gt;, o expoente %2 foi eliminado extraindo-se a raiz quadrada de cada parte do outro membro em vez da do membro inteiro.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;When solving a &lt;b&gt;square&lt;/b&gt;, the exponent %2 has been removed by taking the square root of only one part of the other side.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Ao resolver um &lt;b&gt;quadrado&lt;/b&gt;, o expoente %2 foi eliminado extraindo-se a raiz quadrada apenas de uma parte do outro membro.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;When solving a &lt;b&gt;division&lt;/b&gt;, the divisor %2 has been divided by the other side of the equation, instead of the other side being &lt;b&gt;multiplied&lt;/b&gt; by the divisor.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Ao resolver uma &lt;b&gt;divisão&lt;/b&gt;, o divisor %2 foi dividido pelo outro membro da equação, em vez de se &lt;b&gt;multiplicar&lt;/b&gt; o outro membro pelo divisor.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;A division is undone by &lt;b&gt;multiplying&lt;/b&gt; both sides by the divisor. The divisor then disappears from the original side and multiplies the other side; it does not go above a new fraction bar.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Uma divisão desfaz-se &lt;b&gt;multiplicando&lt;/b&gt; os dois membros pelo divisor. O divisor desaparece então do membro original e multiplica o outro membro; não vai para cima de um novo traço de fração.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;When solving a &lt;b&gt;square root&lt;/b&gt;, the other side of the equation has been squared without brackets, so the square only belongs to its last part.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Ao resolver uma &lt;b&gt;raiz quadrada&lt;/b&gt;, o outro membro da equação foi elevado ao quadrado sem parênteses, por isso o quadrado só se aplica à sua última parte.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Without brackets, a square belongs only to the term just before it: 2 + 3² is 11, but (2 + 3)² is 25. The whole other side goes in brackets before it is squared.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Sem parênteses, um quadrado só se aplica ao termo imediatamente antes dele: 2 + 3² dá 11, mas (2 + 3)² dá 25. Todo o outro membro fica entre parênteses antes de ser elevado ao quadrado.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>EquationParser</name>
    <message>
        <source>Write the next line of the solution.</source>
        <translation>Escreve a linha seguinte da solução.</translation>
    </message>
    <message>
        <source>This sign cannot be used here.</source>
        <translation>Este sinal não pode ser usado aqui.</translation>
    </message>
    <message>
        <source>A bracket is opened here and never closed.</source>
        <translation>Aqui abre-se um parêntese que nunca é fechado.</translation>
    </message>
    <message>
        <source>This bracket closes one that was never opened.</source>
        <translation>Este parêntese fecha um que nunca foi aberto.</translation>
    </message>
    <message>
        <source>There is nothing between these brackets.</source>
        <translation>Não há nada entre estes parênteses.</translation>
    </message>
    <message>
        <source>The equals sign is missing.</source>
        <translation>Falta o sinal de igual.</translation>
    </message>
    <message>
        <source>There are two equals signs.</source>
        <translation>Há dois sinais de igual.</translation>
    </message>
    <message>
        <source>One side of the equals sign is empty.</source>
        <translation>Um dos lados do sinal de igual está vazio.</translation>
    </message>
    <message>
        <source>An operator stands at the end.</source>
        <translation>Há um operador no fim.</translation>
    </message>
    <message>
        <source>A term is missing after this sign.</source>
        <translation>Falta um termo depois deste sinal.</translation>
    </message>
    <message>
        <source>A term is missing before this sign.</source>
        <translation>Falta um termo antes deste sinal.</translation>
    </message>
    <message>
        <source>Two signs stand side by side here.</source>
        <translation>Aqui há dois sinais seguidos.</translation>
    </message>
    <message>
        <source>A sign is missing before this number.</source>
        <translation>Falta um sinal antes deste número.</translation>
    </message>
    <message>
        <source>This number has too many digits.</source>
        <translation>Este número tem algarismos a mais.</translation>
    </message>
    <message>
        <source>This line is too long.</source>
        <translation>Esta linha é demasiado longa.</translation>
    </message>
</context>
<context>
    <name>HistoryDatabase</name>
    <message>
        <source>it was made by a newer version of pelomar</source>
        <translation>foi criado por uma versão mais recente do pelomar</translation>
    </message>
    <message>
        <source>the SQLite driver of Qt is not installed</source>
        <translation>o controlador SQLite do Qt não está instalado</translation>
    </message>
    <message>
        <source>Your answer history cannot be saved: %1.</source>
        <translation>O histórico das tuas respostas não pode ser guardado: %1.</translation>
    </message>
    <message>
        <source>it is not an SQLite database</source>
        <translation>não é uma base de dados SQLite</translation>
    </message>
    <message>
        <source>it belongs to another program</source>
        <translation>pertence a outro programa</translation>
    </message>
    <message>
        <source>%1 does not belong to it and cannot be moved aside (%2)</source>
        <translation>%1 não lhe pertence e não pode ser posto de parte (%2)</translation>
    </message>
    <message>
        <source>%1 did not belong to the answer history and is kept as %2.</source>
        <translation>%1 não pertencia ao histórico das tuas respostas e está guardado como %2.</translation>
    </message>
    <message>
        <source>the SQLite library has no file layer for it</source>
        <translation>falta à biblioteca SQLite a camada de ficheiros necessária</translation>
    </message>
    <message>
        <source>it cannot be used (%1) and cannot be moved aside (%2)</source>
        <translation>não pode ser usado (%1) nem posto de parte (%2)</translation>
    </message>
    <message>
        <source>The answer history could not be used (%1): it is kept unchanged as %2, and a new history was started.</source>
        <translation>Não foi possível usar o histórico das respostas (%1): está guardado sem alterações como %2 e foi começado um histórico novo.</translation>
    </message>
    <message>
        <source>Your answer history cannot be saved: %1. Answers waiting to be saved: %2.</source>
        <translation>O histórico das tuas respostas não pode ser guardado: %1. Respostas à espera de serem guardadas: %2.</translation>
    </message>
</context>
<context>
    <name>ProgressPage</name>
    <message>
        <source>Addition</source>
        <translation>Adição</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>Subtração</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>Multiplicação</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>Divisão</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Quadrado</translation>
    </message>
    <message>
        <source>Square root</source>
        <translation>Raiz quadrada</translation>
    </message>
    <message>
        <source>Added a term instead of subtracting it</source>
        <translation>Termo somado em vez de subtraído</translation>
    </message>
    <message>
        <source>Multiplied by a factor instead of dividing by it</source>
        <translation>Multiplicação pelo fator em vez de divisão</translation>
    </message>
    <message>
        <source>Subtracted a term instead of adding it</source>
        <translation>Termo subtraído em vez de somado</translation>
    </message>
    <message>
        <source>Divided by the divisor instead of multiplying by it</source>
        <translation>Divisão pelo divisor em vez de multiplicação</translation>
    </message>
    <message>
        <source>Squared instead of taking the square root</source>
        <translation>Elevação ao quadrado em vez da raiz quadrada</translation>
    </message>
    <message>
        <source>Took the square root instead of squaring</source>
        <translation>Raiz quadrada extraída em vez de elevação ao quadrado</translation>
    </message>
    <message>
        <source>Moved the minuend and lost the minus sign of the rest</source>
        <translation>Aditivo passado e sinal de menos do resto perdido</translation>
    </message>
    <message>
        <source>Moved the numerator and lost the fraction bar of the rest</source>
        <translation>Numerador passado e traço de fração do resto perdido</translation>
    </message>
    <message>
        <source>Undid an addition by dividing</source>
        <translation>Adição desfeita com uma divisão</translation>
    </message>
    <message>
        <source>Undid a multiplication by subtracting</source>
        <translation>Multiplicação desfeita com uma subtração</translation>
    </message>
    <message>
        <source>Undid a subtraction by multiplying</source>
        <translation>Subtração desfeita com uma multiplicação</translation>
    </message>
    <message>
        <source>Undid a division by adding</source>
        <translation>Divisão desfeita com uma adição</translation>
    </message>
    <message>
        <source>Moved a factor before solving the addition</source>
        <translation>Fator passado antes de resolver a adição</translation>
    </message>
    <message>
        <source>Moved a factor before solving the subtraction</source>
        <translation>Fator passado antes de resolver a subtração</translation>
    </message>
    <message>
        <source>Moved a divisor before solving the addition</source>
        <translation>Divisor passado antes de resolver a adição</translation>
    </message>
    <message>
        <source>Moved a divisor before solving the subtraction</source>
        <translation>Divisor passado antes de resolver a subtração</translation>
    </message>
    <message>
        <source>Moved a summand out of a product</source>
        <translation>Parcela tirada de um produto</translation>
    </message>
    <message>
        <source>Moved a summand out of a fraction</source>
        <translation>Parcela tirada de uma fração</translation>
    </message>
    <message>
        <source>Moved a subtrahend out of a product</source>
        <translation>Subtrativo tirado de um produto</translation>
    </message>
    <message>
        <source>Moved a subtrahend out of a fraction</source>
        <translation>Subtrativo tirado de uma fração</translation>
    </message>
    <message>
        <source>no file was chosen</source>
        <translation>não foi escolhido nenhum ficheiro</translation>
    </message>
    <message>
        <source>the history could not be read</source>
        <translation>não foi possível ler o histórico</translation>
    </message>
    <message>
        <source>%1 is a folder, not a file</source>
        <translation>%1 é uma pasta, não um ficheiro</translation>
    </message>
    <message>
        <source>%1 is a device, not a file; nothing was written</source>
        <translation>%1 é um dispositivo, não um ficheiro; nada foi escrito</translation>
    </message>
    <message>
        <source>%1 is a pipe (FIFO), not a file; nothing was written</source>
        <translation>%1 é um pipe (FIFO), não um ficheiro; nada foi escrito</translation>
    </message>
    <message>
        <source>%1 is a socket, not a file; nothing was written</source>
        <translation>%1 é um socket, não um ficheiro; nada foi escrito</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 não é um ficheiro normal</translation>
    </message>
    <message>
        <source>the folder %1 does not exist</source>
        <translation>a pasta %1 não existe</translation>
    </message>
    <message>
        <source>the folder %1 is on a disk that can only be read</source>
        <translation>a pasta %1 está num disco que só pode ser lido</translation>
    </message>
    <message>
        <source>the disk of %1 is full</source>
        <translation>o disco de %1 está cheio</translation>
    </message>
    <message>
        <source>you are not allowed to write to %1</source>
        <translation>não tens permissão para escrever em %1</translation>
    </message>
    <message>
        <source>%1 cannot be written</source>
        <translation>não é possível escrever %1</translation>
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
        <translation>Divisão feita ao contrário</translation>
    </message>
    <message>
        <source>Divided only one part of the other side</source>
        <translation>Só uma parte do outro membro dividida</translation>
    </message>
    <message>
        <source>Multiplied only one part of the other side</source>
        <translation>Só uma parte do outro membro multiplicada</translation>
    </message>
    <message>
        <source>Subtracted the wrong way round</source>
        <translation>Subtração feita ao contrário</translation>
    </message>
    <message>
        <source>Halved instead of taking the square root</source>
        <translation>Divisão por 2 em vez da raiz quadrada</translation>
    </message>
    <message>
        <source>Doubled instead of squaring</source>
        <translation>Multiplicação por 2 em vez do quadrado</translation>
    </message>
    <message>
        <source>Took the square root of each part, not of the whole</source>
        <translation>Raiz quadrada de cada parte em vez do todo</translation>
    </message>
    <message>
        <source>Squared each part, not the whole</source>
        <translation>Quadrado de cada parte em vez do todo</translation>
    </message>
    <message>
        <source>Took the square root of only one part</source>
        <translation>Raiz quadrada de uma só parte</translation>
    </message>
    <message>
        <source>Squared only one part</source>
        <translation>Quadrado de uma só parte</translation>
    </message>
    <message>
        <source>Divided the divisor by the other side</source>
        <translation>Divisão do divisor pelo outro membro</translation>
    </message>
    <message>
        <source>Squared without brackets</source>
        <translation>Quadrado sem parênteses</translation>
    </message>
</context>
<context>
    <name>PupilReader</name>
    <message>
        <source>The score file cannot be read: %1.</source>
        <translation>O ficheiro de pontuações não pode ser lido: %1.</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>não é um ficheiro</translation>
    </message>
    <message>
        <source>it is damaged</source>
        <translation>está danificado</translation>
    </message>
    <message>
        <source>The history cannot be read: %1.</source>
        <translation>O histórico não pode ser lido: %1.</translation>
    </message>
    <message>
        <source>it changed during every reading</source>
        <translation>mudou durante cada leitura</translation>
    </message>
</context>
<context>
    <name>ReadOnlyHistory</name>
    <message>
        <source>it is damaged</source>
        <translation>está danificado</translation>
    </message>
    <message>
        <source>another program keeps it locked</source>
        <translation>outro programa mantém-no bloqueado</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>não é um ficheiro</translation>
    </message>
    <message>
        <source>the SQLite driver of Qt is not installed</source>
        <translation>o controlador SQLite do Qt não está instalado</translation>
    </message>
</context>
<context>
    <name>SafeFile</name>
    <message>
        <source>the folder pelomar was started from cannot be opened</source>
        <translation>a pasta a partir da qual o pelomar foi iniciado não pode ser aberta</translation>
    </message>
    <message>
        <source>a link to something that does not exist</source>
        <translation>uma ligação para algo que não existe</translation>
    </message>
    <message>
        <source>a link to something that is not a file</source>
        <translation>uma ligação para algo que não é um ficheiro</translation>
    </message>
    <message>
        <source>%1 is not a file</source>
        <translation>%1 não é um ficheiro</translation>
    </message>
    <message>
        <source>another pelomar window is saving</source>
        <translation>outra janela do pelomar está a guardar</translation>
    </message>
    <message>
        <source>its folder no longer exists</source>
        <comment>of the score file</comment>
        <translation>a sua pasta já não existe</translation>
    </message>
    <message>
        <source>its folder no longer exists</source>
        <comment>of the answer history</comment>
        <translation>a sua pasta já não existe</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>o disco é só de leitura</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>o disco está cheio</translation>
    </message>
    <message>
        <source>the folder is read-only</source>
        <translation>a pasta é só de leitura</translation>
    </message>
    <message>
        <source>%1 is read-only</source>
        <translation>%1 é só de leitura</translation>
    </message>
    <message>
        <source>the system refused to write it</source>
        <translation>o sistema recusou escrevê-lo</translation>
    </message>
</context>
<context>
    <name>ScoreStore</name>
    <message>
        <source>too large to be a score file</source>
        <translation>demasiado grande para ser um ficheiro de pontuações</translation>
    </message>
    <message>
        <source>it cannot be read (%1) and cannot be moved aside (%2)</source>
        <translation>não pode ser lido (%1) nem posto de parte (%2)</translation>
    </message>
    <message>
        <source>Your scores cannot be saved: %1.</source>
        <translation>As tuas pontuações não podem ser guardadas: %1.</translation>
    </message>
    <message>
        <source>it is damaged</source>
        <translation>está danificado</translation>
    </message>
    <message>
        <source>it is not a score file</source>
        <translation>não é um ficheiro de pontuações</translation>
    </message>
    <message>
        <source>score.json could not be read (%1): it is kept as %2, and a new one was started.</source>
        <translation>Não foi possível ler score.json (%1): está guardado como %2 e foi começado um novo.</translation>
    </message>
    <message>
        <source>score.json was damaged: the original is kept as %1, and every counter in it was recovered.</source>
        <translation>score.json estava danificado: o original está guardado como %1 e todos os seus contadores foram recuperados.</translation>
    </message>
    <message>
        <source>score.json was damaged: the original is kept as %1, and these counters started at 0: %2.</source>
        <translation>score.json estava danificado: o original está guardado como %1 e estes contadores começam em 0: %2.</translation>
    </message>
    <message>
        <source>Your scores are saved, but other pelomar windows in this folder may overwrite them: %1 is not a file.</source>
        <translation>As tuas pontuações são guardadas, mas outras janelas do pelomar nesta pasta podem substituí-las: %1 não é um ficheiro.</translation>
    </message>
</context>
<context>
    <name>SendThread</name>
    <message>
        <source>The connection to the class server was lost.</source>
        <translation>A ligação ao servidor da turma foi interrompida.</translation>
    </message>
    <message>
        <source>The class server refused the answers: %1</source>
        <translation>O servidor da turma recusou as respostas: %1</translation>
    </message>
</context>
<context>
    <name>ServerConfig</name>
    <message>
        <source>The class server&apos;s configuration %1 cannot be used: %2.</source>
        <translation>Não é possível usar a configuração do servidor da turma %1: %2.</translation>
    </message>
    <message>
        <source>it cannot be read</source>
        <translation>não pode ser lida</translation>
    </message>
    <message>
        <source>there is no such file</source>
        <translation>esse ficheiro não existe</translation>
    </message>
    <message>
        <source>it is not a configuration file</source>
        <translation>não é um ficheiro de configuração</translation>
    </message>
    <message>
        <source>the key &quot;%1&quot; of the group [server] is missing</source>
        <translation>falta a chave «%1» do grupo [server]</translation>
    </message>
    <message>
        <source>the port is not a number from 1 to 65535</source>
        <translation>a porta não é um número de 1 a 65535</translation>
    </message>
    <message>
        <source>a server over the network needs an encrypted connection: sslmode must be require, verify-ca or verify-full</source>
        <translation>um servidor na rede precisa de uma ligação cifrada: sslmode tem de ser require, verify-ca ou verify-full</translation>
    </message>
    <message>
        <source>sslmode must be require, verify-ca or verify-full</source>
        <translation>sslmode tem de ser require, verify-ca ou verify-full</translation>
    </message>
    <message>
        <source>the name of the certificate file may not contain &quot;;&quot;</source>
        <translation>o nome do ficheiro do certificado não pode conter «;»</translation>
    </message>
</context>
<context>
    <name>ServerConnection</name>
    <message>
        <source>The password file %1 cannot be used: %2.</source>
        <translation>Não é possível usar o ficheiro da palavra-passe %1: %2.</translation>
    </message>
    <message>
        <source>there is no such file</source>
        <translation>esse ficheiro não existe</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>não é um ficheiro</translation>
    </message>
    <message>
        <source>other users may read it; make it readable by you only (chmod 600)</source>
        <translation>outros utilizadores podem lê-lo; torna-o legível só para ti (chmod 600)</translation>
    </message>
    <message>
        <source>it is too large for a password file</source>
        <translation>é demasiado grande para um ficheiro de palavra-passe</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>está vazio</translation>
    </message>
    <message>
        <source>The class server %1 refused the password of %2.</source>
        <translation>O servidor da turma %1 recusou a palavra-passe de %2.</translation>
    </message>
    <message>
        <source>The class server %1 offers no encrypted connection (TLS), which is required.</source>
        <translation>O servidor da turma %1 não oferece uma ligação cifrada (TLS), que é obrigatória.</translation>
    </message>
    <message>
        <source>The class server %1 was not trusted: its certificate was refused.</source>
        <translation>O servidor da turma %1 não foi considerado fiável: o seu certificado foi recusado.</translation>
    </message>
    <message>
        <source>The class server %1 has no database %2.</source>
        <translation>O servidor da turma %1 não tem nenhuma base de dados %2.</translation>
    </message>
    <message>
        <source>The class server %1 does not let %2 in from this computer.</source>
        <translation>O servidor da turma %1 não deixa %2 entrar a partir deste computador.</translation>
    </message>
    <message>
        <source>The class server %1 cannot be reached.</source>
        <translation>Não é possível chegar ao servidor da turma %1.</translation>
    </message>
    <message>
        <source>The class server %1 reported a problem: %2</source>
        <translation>O servidor da turma %1 comunicou um problema: %2</translation>
    </message>
    <message>
        <source>Qt&apos;s PostgreSQL driver is not installed (the package libqt5sql5-psql).</source>
        <translation>O controlador PostgreSQL do Qt não está instalado (o pacote libqt5sql5-psql).</translation>
    </message>
</context>
<context>
    <name>SolveStrategy</name>
    <message>
        <source>Subtract %1 from both sides.</source>
        <translation>Subtrai %1 a ambos os membros.</translation>
    </message>
    <message>
        <source>Add %1 to both sides.</source>
        <translation>Adiciona %1 a ambos os membros.</translation>
    </message>
    <message>
        <source>Divide both sides by %1.</source>
        <translation>Divide ambos os membros por %1.</translation>
    </message>
    <message>
        <source>Multiply both sides by %1.</source>
        <translation>Multiplica ambos os membros por %1.</translation>
    </message>
    <message>
        <source>Take the square root of both sides.</source>
        <translation>Extrai a raiz quadrada de ambos os membros.</translation>
    </message>
    <message>
        <source>Square both sides.</source>
        <translation>Eleva ambos os membros ao quadrado.</translation>
    </message>
</context>
<context>
    <name>WrittenAnswer</name>
    <message>
        <source>For %1 the line before gives %2 = %3, yours gives %2 = %4.</source>
        <translation>Para %1, a linha anterior dá %2 = %3 e a tua dá %2 = %4.</translation>
    </message>
    <message>
        <source>For %1 the line before gives %2 = %3, and with %2 = %3 your line is not true.</source>
        <translation>Para %1, a linha anterior dá %2 = %3, e com %2 = %3 a tua linha não é verdadeira.</translation>
    </message>
    <message>
        <source>Correct! pelomar goes on from its own line, which says the same as yours.</source>
        <translation>Certo! O pelomar continua a partir da sua própria linha, que diz o mesmo que a tua.</translation>
    </message>
    <message>
        <source>Correct!</source>
        <translation>Certo!</translation>
    </message>
    <message>
        <source>That is true, but it does not bring %1 closer to standing alone.</source>
        <translation>Está certo, mas não te aproxima de isolar %1.</translation>
    </message>
    <message>
        <source>Wrong. The mistake: %1.</source>
        <translation>Errado. O erro: %1.</translation>
    </message>
    <message>
        <source>Wrong: %1 no longer appears in your line.</source>
        <translation>Errado: %1 já não aparece na tua linha.</translation>
    </message>
    <message>
        <source>Wrong: your line does not give the same value of %1.</source>
        <translation>Errado: a tua linha não dá o mesmo valor de %1.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Answer %1</source>
        <translation>Resposta %1</translation>
    </message>
    <message>
        <source>Marked correct</source>
        <translation>Marcada como correta</translation>
    </message>
    <message>
        <source>Marked wrong; choose it again for the explanation</source>
        <translation>Marcada como errada; escolhe-a novamente para veres a explicação</translation>
    </message>
    <message>
        <source>pelomar</source>
        <translation>pelomar</translation>
    </message>
    <message>
        <source>What shall I do?</source>
        <translation>O que devo fazer?</translation>
    </message>
    <message>
        <source>Explanation of the mistake</source>
        <translation>Explicação do erro</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>About pelomar</source>
        <translation>Acerca do pelomar</translation>
    </message>
    <message>
        <source>About Qt</source>
        <translation>Acerca do Qt</translation>
    </message>
    <message>
        <source>This program uses Qt version </source>
        <translation>Este programa usa o Qt na versão </translation>
    </message>
    <message>
        <source>Qt is a C++ toolkit for cross-platform application development.</source>
        <translation>O Qt é um conjunto de ferramentas C++ para o desenvolvimento de aplicações multiplataforma.</translation>
    </message>
    <message>
        <source>Qt provides single-source portability across all major desktop operating systems. It is also available for embedded Linux and other embedded and mobile operating systems.</source>
        <translation>O Qt permite usar um único código-fonte em todos os principais sistemas operativos de computador. Está também disponível para Linux embebido e para outros sistemas operativos embebidos e móveis.</translation>
    </message>
    <message>
        <source>Qt is available under three different licensing options designed to accommodate the needs of our various users.</source>
        <translation>O Qt está disponível sob três opções de licenciamento diferentes, pensadas para responder às necessidades dos nossos vários utilizadores.</translation>
    </message>
    <message>
        <source>Qt licensed under our commercial licence agreement is appropriate for development of proprietary/commercial software where you do not want to share any source code with third parties or otherwise cannot comply with the terms of the GNU LGPL version 3 or GNU LGPL version 2.1.</source>
        <translation>O Qt sob a nossa licença comercial é adequado ao desenvolvimento de software proprietário/comercial quando não pretendes partilhar código-fonte com terceiros ou não podes, por outro motivo, cumprir os termos da GNU LGPL versão 3 ou da GNU LGPL versão 2.1.</translation>
    </message>
    <message>
        <source>Qt licensed under the GNU LGPL version 3 is appropriate for the development of Qt applications provided you can comply with the terms and conditions of the GNU LGPL version 3.</source>
        <translation>O Qt sob a GNU LGPL versão 3 é adequado ao desenvolvimento de aplicações Qt, desde que possas cumprir os termos e condições da GNU LGPL versão 3.</translation>
    </message>
    <message>
        <source>Qt licensed under the GNU LGPL version 2.1 is appropriate for the development of Qt applications provided you can comply with the terms and conditions of the GNU LGPL version 2.1.</source>
        <translation>O Qt sob a GNU LGPL versão 2.1 é adequado ao desenvolvimento de aplicações Qt, desde que possas cumprir os termos e condições da GNU LGPL versão 2.1.</translation>
    </message>
    <message>
        <source>Please see &lt;a href=&quot;https://www.qt.io/licensing/&quot;&gt;qt.io/licensing&lt;/a&gt; for an overview of Qt licensing.</source>
        <translation>Consulta &lt;a href=&quot;https://www.qt.io/licensing/&quot;&gt;qt.io/licensing&lt;/a&gt; para uma visão geral do licenciamento do Qt.</translation>
    </message>
    <message>
        <source>Copyright (C) The Qt Company Ltd and other contributors.</source>
        <translation>Copyright (C) The Qt Company Ltd e outros contribuidores.</translation>
    </message>
    <message>
        <source>Qt and the Qt logo are trademarks of The Qt Company Ltd.</source>
        <translation>Qt e o logótipo do Qt são marcas comerciais da The Qt Company Ltd.</translation>
    </message>
    <message>
        <source>Qt is The Qt Company Ltd product developed as an open source project. See &lt;a href=&quot;https://www.qt.io/&quot;&gt;qt.io&lt;/a&gt; for more information.</source>
        <translation>O Qt é um produto da The Qt Company Ltd desenvolvido como projeto de código aberto. Consulta &lt;a href=&quot;https://www.qt.io/&quot;&gt;qt.io&lt;/a&gt; para mais informações.</translation>
    </message>
    <message>
        <source>About the Font</source>
        <translation>Acerca do tipo de letra</translation>
    </message>
    <message>
        <source>This program uses the font &apos;Caroni&apos;</source>
        <translation>Este programa usa o tipo de letra «Caroni»</translation>
    </message>
    <message>
        <source>.</source>
        <comment>first occurence, possible placeholder</comment>
        <translation>.</translation>
    </message>
    <message>
        <source>It is licensed under the SIL Open Font License, Version 1.1.</source>
        <translation>Está licenciado sob a SIL Open Font License, versão 1.1.</translation>
    </message>
    <message>
        <source>.</source>
        <comment>second occurence, possible placeholder</comment>
        <translation>.</translation>
    </message>
    <message>
        <source>Reset scores</source>
        <translation>Pôr as pontuações a zero</translation>
    </message>
    <message>
        <source>Do you really want to reset all scores? Your answer history and the Progress page stay as they are.</source>
        <translation>Queres mesmo pôr todas as pontuações a zero? O teu histórico de respostas e a página Progresso ficam como estão.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Pôr a zero</translation>
    </message>
    <message>
        <source>new</source>
        <translation>novo</translation>
    </message>
    <message>
        <source>Steps tried:</source>
        <translation>Tentativas:</translation>
    </message>
    <message>
        <source>Steps correct:</source>
        <translation>Corretos:</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Fácil</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Médio</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Difícil</translation>
    </message>
    <message>
        <source>Difficulty</source>
        <translation>Dificuldade</translation>
    </message>
    <message>
        <source>pelomar is free software: you may share and change it under the GNU General Public License, version 3 or any later version.</source>
        <translation>O pelomar é software livre: podes redistribuí-lo e modificá-lo nos termos da Licença Pública Geral GNU (GNU General Public License), versão 3 ou qualquer versão posterior.</translation>
    </message>
    <message>
        <source>This program was written to help learners of mathematics and science practise the basics of solving equations.</source>
        <translation>Este programa foi criado para ajudar os alunos de matemática e de ciências a praticar as bases da resolução de equações.</translation>
    </message>
    <message>
        <source>Caroni is made from Andika, a free font available from</source>
        <translation>O Caroni deriva do Andika, um tipo de letra livre disponível em</translation>
    </message>
    <message>
        <source>Licence information can be found at</source>
        <translation>As informações sobre a licença encontram-se em</translation>
    </message>
    <message>
        <source>or at</source>
        <translation>ou em</translation>
    </message>
    <message>
        <source>For this program the font was renamed &apos;Caroni&apos; and given a centred dot as its multiplication sign; nothing else was changed.</source>
        <translation>Para este programa, o tipo de letra passou a chamar-se «Caroni» e recebeu um ponto centrado como sinal de multiplicação; nada mais foi alterado.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Especialista</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progresso</translation>
    </message>
    <message>
        <source>%1 of %2 right at the first try</source>
        <translation>%1 de %2 certos à primeira</translation>
    </message>
    <message>
        <source>No steps yet</source>
        <translation>Ainda sem passos</translation>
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
        <translation>Certos à primeira, por dia</translation>
    </message>
    <message>
        <source>Nothing to show yet. Answer a few steps, and this page shows how you are getting on: day by day, for each operation, and the mistakes to look out for.</source>
        <translation>Ainda não há nada para mostrar. Responde a alguns passos e esta página mostra-te como estás a progredir: dia a dia, em cada operação, e os erros a que deves estar atento.</translation>
    </message>
    <message>
        <source>Each operation, over its last 20 steps</source>
        <translation>Cada operação, nos seus últimos 20 passos</translation>
    </message>
    <message>
        <source>Most frequent mistakes in the last 30 days</source>
        <translation>Erros mais frequentes nos últimos 30 dias</translation>
    </message>
    <message>
        <source>No mistakes in the last 30 days.</source>
        <translation>Nenhum erro nos últimos 30 dias.</translation>
    </message>
    <message>
        <source>Altogether</source>
        <translation>No total</translation>
    </message>
    <message>
        <source>Answers given</source>
        <translation>Respostas dadas</translation>
    </message>
    <message>
        <source>Steps answered</source>
        <translation>Passos respondidos</translation>
    </message>
    <message>
        <source>Right at the first try</source>
        <translation>Certos à primeira</translation>
    </message>
    <message>
        <source>Right after opening the hint</source>
        <translation>Certos depois de abrir a ajuda</translation>
    </message>
    <message>
        <source>Practice</source>
        <translation>Prática</translation>
    </message>
    <message>
        <source>Practise weak spots</source>
        <translation>Praticar os pontos fracos</translation>
    </message>
    <message>
        <source>New tasks then work on the operations you have mastered least, and the wrong answers offered are more often the mistakes you made lately.</source>
        <translation>As novas tarefas treinam então as operações que dominas menos, e as respostas erradas apresentadas são mais vezes os erros que cometeste recentemente.</translation>
    </message>
    <message>
        <source>For your teacher</source>
        <translation>Para o teu professor</translation>
    </message>
    <message>
        <source>Every answer, as a table that a spreadsheet opens (CSV).</source>
        <translation>Todas as respostas, numa tabela que uma folha de cálculo abre (CSV).</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Exportar…</translation>
    </message>
    <message>
        <source>Export the history as a CSV file</source>
        <translation>Exportar o histórico como ficheiro CSV</translation>
    </message>
    <message>
        <source>Export the history</source>
        <translation>Exportar o histórico</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Ficheiros CSV (*.csv)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos os ficheiros (*)</translation>
    </message>
    <message>
        <source>The history has been saved in %1.</source>
        <translation>O histórico foi guardado em %1.</translation>
    </message>
    <message>
        <source>The history could not be saved: %1.</source>
        <translation>Não foi possível guardar o histórico: %1.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Replace the file?</source>
        <translation>Substituir o ficheiro?</translation>
    </message>
    <message>
        <source>Make the file?</source>
        <translation>Criar o ficheiro?</translation>
    </message>
    <message>
        <source>%1 is a link. The export will replace the file it leads to: %2</source>
        <translation>%1 é uma ligação. A exportação vai substituir o ficheiro para onde ela aponta: %2</translation>
    </message>
    <message>
        <source>%1 is a link. The export will make the file it leads to: %2</source>
        <translation>%1 é uma ligação. A exportação vai criar o ficheiro para onde ela aponta: %2</translation>
    </message>
    <message>
        <source>d MMM</source>
        <extracomment>The day under the chart, as Qt&apos;s date formats write it: 2 Dec</extracomment>
        <translation>d MMM</translation>
    </message>
    <message>
        <source>%1 already exists. The export will replace it.</source>
        <translation>%1 já existe. A exportação vai substituí-lo.</translation>
    </message>
    <message>
        <source>Write the steps</source>
        <translation>Escrever os passos</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Escolher</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Escrever</translation>
    </message>
    <message>
        <source>Steps written</source>
        <translation>Passos escritos</translation>
    </message>
    <message>
        <source>Written steps right at the first try</source>
        <translation>Passos escritos certos à primeira</translation>
    </message>
    <message>
        <source>Chosen steps right at the first try</source>
        <translation>Passos escolhidos certos à primeira</translation>
    </message>
    <message>
        <source>square root</source>
        <translation>raiz quadrada</translation>
    </message>
    <message>
        <source>squared</source>
        <translation>ao quadrado</translation>
    </message>
    <message>
        <source>times</source>
        <translation>vezes</translation>
    </message>
    <message>
        <source>divided by</source>
        <translation>a dividir por</translation>
    </message>
    <message>
        <source>opening bracket</source>
        <translation>abre parêntese</translation>
    </message>
    <message>
        <source>closing bracket</source>
        <translation>fecha parêntese</translation>
    </message>
    <message>
        <source>equals</source>
        <translation>igual</translation>
    </message>
    <message>
        <source>Type the next line, for example %1</source>
        <translation>Escreve a linha seguinte, por exemplo %1</translation>
    </message>
    <message>
        <source>The next line</source>
        <translation>A linha seguinte</translation>
    </message>
    <message>
        <source>Explain the mistake</source>
        <translation>Explicar o erro</translation>
    </message>
    <message>
        <source>sorted from the top down</source>
        <translation>ordenado por ordem decrescente</translation>
    </message>
    <message>
        <source>sorted from the bottom up</source>
        <translation>ordenado por ordem crescente</translation>
    </message>
    <message>
        <source>Sorts the table by this column</source>
        <translation>Ordena a tabela por esta coluna</translation>
    </message>
    <message>
        <source>No history yet: the counts of the score file only</source>
        <translation>Ainda sem histórico: apenas os números do ficheiro de pontuações</translation>
    </message>
    <message>
        <source>No answers yet</source>
        <translation>Ainda sem respostas</translation>
    </message>
    <message>
        <source>Answers in the last 7 days</source>
        <translation>Respostas dos últimos 7 dias</translation>
    </message>
    <message>
        <source>Answers in all</source>
        <translation>Respostas no total</translation>
    </message>
    <message>
        <source>Right at the first try in the last 7 days</source>
        <translation>Certas à primeira tentativa nos últimos 7 dias</translation>
    </message>
    <message>
        <source>Most frequent mistake in the last 30 days</source>
        <translation>Erro mais frequente dos últimos 30 dias</translation>
    </message>
    <message>
        <source>Last active</source>
        <translation>Última atividade</translation>
    </message>
    <message>
        <source>never</source>
        <translation>nunca</translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation>Aluno</translation>
    </message>
    <message>
        <source>Last 7 days</source>
        <translation>Últimos 7 dias</translation>
    </message>
    <message>
        <source>In all</source>
        <translation>No total</translation>
    </message>
    <message>
        <source>First try</source>
        <translation>Primeira tentativa</translation>
    </message>
    <message>
        <source>Operations</source>
        <translation>Operações</translation>
    </message>
    <message>
        <source>Most frequent mistake (30 days)</source>
        <translation>Erro mais frequente (30 dias)</translation>
    </message>
    <message>
        <source>Pupils</source>
        <translation>Alunos</translation>
    </message>
    <message>
        <source>Class overview: %1</source>
        <translation>Visão da turma: %1</translation>
    </message>
    <message>
        <source>Class overview</source>
        <translation>Visão da turma</translation>
    </message>
    <message>
        <source>Open class folder…</source>
        <translation>Abrir pasta da turma…</translation>
    </message>
    <message>
        <source>Open a class folder</source>
        <translation>Abrir uma pasta de turma</translation>
    </message>
    <message>
        <source>Read again</source>
        <translation>Ler de novo</translation>
    </message>
    <message>
        <source>Read the pupils&apos; folders again</source>
        <translation>Ler de novo as pastas dos alunos</translation>
    </message>
    <message>
        <source>All pupils</source>
        <translation>Todos os alunos</translation>
    </message>
    <message>
        <source>Not active in the last 7 days</source>
        <translation>Sem atividade nos últimos 7 dias</translation>
    </message>
    <message>
        <source>Below mastery in an operation</source>
        <translation>Uma operação ainda por dominar</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>Export the table as a CSV file</source>
        <translation>Exportar a tabela como ficheiro CSV</translation>
    </message>
    <message>
        <source>Export all answers…</source>
        <translation>Exportar todas as respostas…</translation>
    </message>
    <message>
        <source>Export every pupil&apos;s answers as one CSV file</source>
        <translation>Exportar as respostas de todos os alunos num único ficheiro CSV</translation>
    </message>
    <message>
        <source>Pupils read: %1 of %2</source>
        <translation>Alunos lidos: %1 de %2</translation>
    </message>
    <message>
        <source>Pupils: %1</source>
        <translation>Alunos: %1</translation>
    </message>
    <message>
        <source>Pupils shown: %1 of %2</source>
        <translation>Alunos mostrados: %1 de %2</translation>
    </message>
    <message>
        <source>Choose the class folder: the folder that holds one folder for each pupil, in which that pupil starts pelomar.</source>
        <translation>Escolher a pasta da turma: a pasta que contém uma pasta por aluno, na qual esse aluno inicia o pelomar.</translation>
    </message>
    <message>
        <source>↑ ↓ choose a pupil, Return opens their progress, → reaches “Explain”.</source>
        <translation>↑ ↓ escolhem um aluno, ↵ abre o seu progresso, → chega a «Explicar».</translation>
    </message>
    <message>
        <source>Choose the class folder</source>
        <translation>Escolher a pasta da turma</translation>
    </message>
    <message>
        <source>Export all answers</source>
        <translation>Exportar todas as respostas</translation>
    </message>
    <message>
        <source>Export the class table</source>
        <translation>Exportar a tabela da turma</translation>
    </message>
    <message>
        <source>The file could not be saved: %1.</source>
        <translation>Não foi possível guardar o ficheiro: %1.</translation>
    </message>
    <message>
        <source>The answers have been saved in %1. Left out, as their history cannot be read: %2 of the pupils.</source>
        <translation>As respostas foram guardadas em %1. Deixados de fora, porque o seu histórico não pode ser lido: %2 alunos.</translation>
    </message>
    <message>
        <source>The answers have been saved in %1.</source>
        <translation>As respostas foram guardadas em %1.</translation>
    </message>
    <message>
        <source>The table has been saved in %1.</source>
        <translation>A tabela foi guardada em %1.</translation>
    </message>
    <message>
        <source>Progress of %1</source>
        <translation>Progresso de %1</translation>
    </message>
    <message>
        <source>More help</source>
        <translation>Mais ajuda</translation>
    </message>
    <message>
        <source>Show the step</source>
        <translation>Mostrar o passo</translation>
    </message>
    <message>
        <source>The next line:</source>
        <translation>A linha seguinte:</translation>
    </message>
    <message>
        <source>You chose:</source>
        <translation>Escolheste:</translation>
    </message>
    <message>
        <source>Right:</source>
        <translation>Correto:</translation>
    </message>
    <message>
        <source>Your step:</source>
        <translation>O teu passo:</translation>
    </message>
    <message>
        <source>For example:</source>
        <translation>Por exemplo:</translation>
    </message>
    <message>
        <source>Wrong:</source>
        <translation>Errado:</translation>
    </message>
    <message>
        <source>Reading the class from the class server…</source>
        <translation>A ler a turma do servidor da turma…</translation>
    </message>
    <message>
        <source>From the class server, read again every few seconds.</source>
        <translation>Do servidor da turma, lida de novo a cada poucos segundos.</translation>
    </message>
    <message>
        <source>Reading the answers of %1…</source>
        <translation>A ler as respostas de %1…</translation>
    </message>
</context>
</TS>
