<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT">
<context>
    <name>EquationInfo</name>
    <message>
        <source>&lt;p&gt;The above equation is to be solved for the variable </source>
        <translation>&lt;p&gt;A equação acima deve ser resolvida em ordem à variável </translation>
    </message>
    <message>
        <source>Choose the (only) correct answer for the given equation from the available buttons.&lt;/p&gt;</source>
        <translation>Escolha, entre os botões disponíveis, a (única) resposta correta para a equação dada.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;That&apos;s wrong.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Isso está errado.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;When solving an &lt;b&gt;addition&lt;/b&gt;, the term without our variable %1 has been &lt;b&gt;added&lt;/b&gt; on the opposite side of the equation.&lt;/b&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;Ao resolver uma &lt;b&gt;adição&lt;/b&gt;, a parcela que não contém a nossa variável %1 foi &lt;b&gt;adicionada&lt;/b&gt; do outro lado da equação.&lt;/b&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;An addition can be solved by &lt;b&gt;subtracting&lt;/b&gt; the term in question on both sides of the equals sign. As a result, the term falls away on the original side. Hence, it has to be subducted on the &apos;target&apos; side, not added up.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Uma adição pode ser resolvida &lt;b&gt;subtraindo&lt;/b&gt; a parcela em questão de ambos os lados do sinal de igual. Assim, essa parcela desaparece do lado original. Por isso, no lado de «destino» ela tem de ser subtraída e não adicionada.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;When solving a &lt;b&gt;multiplication&lt;/b&gt;, the term without our variable %1 has been &lt;b&gt;multiplied&lt;/b&gt; on the opposite side of the equation.&lt;/b&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;Ao resolver uma &lt;b&gt;multiplicação&lt;/b&gt;, o outro lado da equação foi &lt;b&gt;multiplicado&lt;/b&gt; pelo fator que não contém a nossa variável %1.&lt;/b&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;A multiplication can be solved by &lt;b&gt;dividing&lt;/b&gt; both sides of the equals sign by the term in question. As a result, the term falls away on the original side. Hence, the &apos;target&apos; side has to be divided by it, not multiplied.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Uma multiplicação pode ser resolvida &lt;b&gt;dividindo&lt;/b&gt; ambos os lados do sinal de igual pelo fator em questão. Assim, esse fator desaparece do lado original. Por isso, o lado de «destino» tem de ser dividido por ele e não multiplicado.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;When solving a &lt;b&gt;subtraction&lt;/b&gt;, the relevant term (the subtrahend, the right part of the subtraction) has been &lt;b&gt;subducted&lt;/b&gt; on the opposite side of the equation.&lt;/b&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;Ao resolver uma &lt;b&gt;subtração&lt;/b&gt;, o termo em questão (o subtraendo, a parte direita da subtração) foi &lt;b&gt;subtraído&lt;/b&gt; do outro lado da equação.&lt;/b&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;A subtraction can be solved by &lt;b&gt;adding&lt;/b&gt; the term in question to both sides of the equals sign. As a result, the term falls away on the original side. Hence, it has to be added to the &apos;target&apos; side, not subtracted from it.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Uma subtração pode ser resolvida &lt;b&gt;adicionando&lt;/b&gt; o termo em questão a ambos os lados do sinal de igual. Assim, esse termo desaparece do lado original. Por isso, tem de ser adicionado ao lado de «destino» e não subtraído dele.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;When solving a &lt;b&gt;division&lt;/b&gt;, the opposite side of the equation has been &lt;b&gt;divided&lt;/b&gt; by the relevant term (the divisor).&lt;/b&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;Ao resolver uma &lt;b&gt;divisão&lt;/b&gt;, o outro lado da equação foi &lt;b&gt;dividido&lt;/b&gt; pelo termo em questão (o divisor).&lt;/b&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;A division can be solved by &lt;b&gt;multiplying&lt;/b&gt; both sides of the equals sign with the divisor (which is the lower part of a fraction). As a result, the term falls away on the original side. Hence, it has to be multiplied to the &apos;target&apos; side.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Uma divisão pode ser resolvida &lt;b&gt;multiplicando&lt;/b&gt; ambos os lados do sinal de igual pelo divisor (o denominador da fração). Assim, esse termo desaparece do lado original. Por isso, o lado de «destino» tem de ser multiplicado por ele.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;When solving a &lt;b&gt;square&lt;/b&gt;, the other side of the equation has been &lt;b&gt;squared&lt;/b&gt;.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Ao resolver um &lt;b&gt;quadrado&lt;/b&gt;, o outro lado da equação foi &lt;b&gt;elevado ao quadrado&lt;/b&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;A square can be solved by taking the &lt;b&gt;square root&lt;/b&gt; on both sides of the equals sign. As a result, the square falls away on the original side, the &apos;target&apos; will be in a square root.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Um quadrado pode ser resolvido extraindo a &lt;b&gt;raiz quadrada&lt;/b&gt; de ambos os lados do sinal de igual. Assim, o quadrado desaparece do lado original e o lado de «destino» fica dentro de uma raiz quadrada.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;When solving a &lt;b&gt;square root&lt;/b&gt;, we have taken the square root of the equation&apos;s opposite side.&lt;/b&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;Ao resolver uma &lt;b&gt;raiz quadrada&lt;/b&gt;, extraímos a raiz quadrada do outro lado da equação.&lt;/b&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;A square root can be solved by taking the &lt;b&gt;square&lt;/b&gt; on both sides of the equals sign. As a result, the square root falls away on the original side, the &apos;target&apos; will be squared.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Uma raiz quadrada pode ser resolvida elevando ambos os lados do sinal de igual &lt;b&gt;ao quadrado&lt;/b&gt;. Assim, a raiz quadrada desaparece do lado original e o lado de «destino» fica elevado ao quadrado.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;To solve this &lt;b&gt;subtraction&lt;/b&gt;, we have moved the minuend (left part of a subtraction) to the opposite side of the equation. Our variable %1 is in the subtrahend, that&apos; ok. But we&apos;ve just ignored the fact, that the remaining term was subtracted, not added - so the remaining subtrahend is lacking the &apos;-&apos;.&lt;/b&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;Para resolver esta &lt;b&gt;subtração&lt;/b&gt;, passamos o minuendo (a parte esquerda da subtração) para o outro lado da equação. A nossa variável %1 está no subtraendo, e isso está certo. Mas ignoramos que o termo restante era subtraído e não adicionado – por isso falta o sinal &apos;-&apos; ao subtraendo restante.&lt;/b&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;In order to avoid mistakes like this one, you should prefer moving the subtrahend to the other side.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Para evitar erros como este, é preferível passar o subtraendo para o outro lado.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;To solve this &lt;b&gt;division&lt;/b&gt;, we have moved the numerator (upper part of a fraction) to the opposite side of the equation. Our variable %1 is in the divisor (lower part), so that seems to make sense. But we&apos;ve just ignored the fact, that the remaining term is still a divisor, the numerator now being &apos;1&apos;. The remaining term still has to be written beneath a fraction line.&lt;/b&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;Para resolver esta &lt;b&gt;divisão&lt;/b&gt;, passamos o numerador (a parte de cima da fração) para o outro lado da equação. A nossa variável %1 está no denominador (a parte de baixo), por isso isto parece fazer sentido. Mas ignoramos que o termo restante continua a ser um divisor, sendo agora o numerador igual a &apos;1&apos;. O termo restante tem de continuar escrito por baixo de um traço de fração.&lt;/b&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;In order to avoid mistakes like this one, you should prefer moving the divisor to the other side.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Para evitar erros como este, é preferível passar o divisor para o outro lado.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;To solve this &lt;b&gt;addition&lt;/b&gt;, we have moved the summand, that did not contain our variable %1 to the opposite side of the equation. But instead of subtracting it there, it appears as a divisor.&lt;/b&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;Para resolver esta &lt;b&gt;adição&lt;/b&gt;, passamos a parcela que não contém a nossa variável %1 para o outro lado da equação. Mas, em vez de ser subtraída, ela aparece aí como divisor.&lt;/b&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The inverse operator for addition is subtraction.&lt;/p&gt;</source>
        <translation>&lt;p&gt;A operação inversa da adição é a subtração.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;To solve this &lt;b&gt;multiplication&lt;/b&gt;, we have moved the factor, that did not contain our variable %1 to the opposite side of the equation. But instead of dividing that side by it, we have subtracted it.&lt;/b&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;Para resolver esta &lt;b&gt;multiplicação&lt;/b&gt;, passamos o fator que não contém a nossa variável %1 para o outro lado da equação. Mas, em vez de dividirmos esse lado por ele, subtraímo-lo.&lt;/b&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The inverse operator for multiplication is division.&lt;/p&gt;</source>
        <translation>&lt;p&gt;A operação inversa da multiplicação é a divisão.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;To solve this &lt;b&gt;subtraction&lt;/b&gt;, we have moved the minuend (left part of a subtraction) to the opposite side of the equation. But instead of adding it there, we&apos;ve multiplied that side by it.&lt;/b&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;Para resolver esta &lt;b&gt;subtração&lt;/b&gt;, passamos o minuendo (a parte esquerda da subtração) para o outro lado da equação. Mas, em vez de o adicionarmos aí, multiplicamos esse lado por ele.&lt;/b&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The inverse operator for subtraction is addition.&lt;/p&gt;</source>
        <translation>&lt;p&gt;A operação inversa da subtração é a adição.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;To solve this &lt;b&gt;division&lt;/b&gt;, we have moved the divisor (lower part of a fraction) to the opposite side of the equation. But instead of multiplying by it, we&apos;ve added it there.&lt;/b&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;Para resolver esta &lt;b&gt;divisão&lt;/b&gt;, passamos o divisor (a parte de baixo da fração) para o outro lado da equação. Mas, em vez de multiplicarmos por ele, adicionamo-lo aí.&lt;/b&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The inverse operator for division is multiplication.&lt;/p&gt;</source>
        <translation>&lt;p&gt;A operação inversa da divisão é a multiplicação.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;To solve this &lt;b&gt;addition&lt;/b&gt; that contains a multiplication, we have moved one factor of the latter to the opposite side of the equation.&lt;/b&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;Para resolver esta &lt;b&gt;adição&lt;/b&gt;, que contém uma multiplicação, passamos um fator desta multiplicação para o outro lado da equação.&lt;/b&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;We have to solve the addition first, because the product has stronger links and has to be seen as one summand in the (&apos;outer&apos;) sum.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Temos de resolver primeiro a adição, porque o produto está mais fortemente ligado e tem de ser visto como uma única parcela da soma («exterior»).&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;To solve this &lt;b&gt;subtraction&lt;/b&gt; that contains a multiplication, we have moved one factor of the latter to the opposite side of the equation.&lt;/b&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;Para resolver esta &lt;b&gt;subtração&lt;/b&gt;, que contém uma multiplicação, passamos um fator desta multiplicação para o outro lado da equação.&lt;/b&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;We have to solve the subtraction first, because the product has stronger links and has to be seen as one part of the (&apos;outer&apos;) subtraction.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Temos de resolver primeiro a subtração, porque o produto está mais fortemente ligado e tem de ser visto como um único termo da subtração («exterior»).&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;To solve this &lt;b&gt;addition&lt;/b&gt; that contains a division, we have moved the divisor (lower part of a fraction) to the opposite side of the equation.&lt;/b&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;Para resolver esta &lt;b&gt;adição&lt;/b&gt;, que contém uma divisão, passamos o divisor (a parte de baixo da fração) para o outro lado da equação.&lt;/b&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;We have to solve the addition first, because the division has stronger links and has to be seen as one summand in the (&apos;outer&apos;) sum.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Temos de resolver primeiro a adição, porque a divisão está mais fortemente ligada e tem de ser vista como uma única parcela da soma («exterior»).&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;To solve this &lt;b&gt;subtraction&lt;/b&gt; that contains a division, we have moved the divisor (lower part of a fraction) to the opposite side of the equation.&lt;/b&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;Para resolver esta &lt;b&gt;subtração&lt;/b&gt;, que contém uma divisão, passamos o divisor (a parte de baixo da fração) para o outro lado da equação.&lt;/b&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;We have to solve the subtraction first, because the division has stronger links and has to be seen as one part of the (&apos;outer&apos;) subtraction.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Temos de resolver primeiro a subtração, porque a divisão está mais fortemente ligada e tem de ser vista como um único termo da subtração («exterior»).&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;To solve this &lt;b&gt;multiplication&lt;/b&gt; that contains an addition, we have moved a part of the addition to the opposite side of the equation.&lt;/b&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;Para resolver esta &lt;b&gt;multiplicação&lt;/b&gt;, que contém uma adição, passamos uma parte da adição para o outro lado da equação.&lt;/b&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;We have to solve the multiplication first, because it contains the addition as one factor (in brackets).&lt;/p&gt;</source>
        <translation>&lt;p&gt;Temos de resolver primeiro a multiplicação, porque ela contém a adição como um dos seus fatores (entre parênteses).&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;To solve this &lt;b&gt;division&lt;/b&gt; that contains an addition, we have moved a part of the addition to the opposite side of the equation.&lt;/b&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;Para resolver esta &lt;b&gt;divisão&lt;/b&gt;, que contém uma adição, passamos uma parte da adição para o outro lado da equação.&lt;/b&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;We have to solve the division first, because it contains the addition as just one part (above or beneath the fraction line).&lt;/p&gt;</source>
        <translation>&lt;p&gt;Temos de resolver primeiro a divisão, porque ela contém a adição apenas como uma das suas partes (acima ou abaixo do traço de fração).&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;To solve this &lt;b&gt;multiplication&lt;/b&gt; that contains a subtraction, we have moved the subtrahend (right part of the subtraction) to the opposite side of the equation.&lt;/b&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;Para resolver esta &lt;b&gt;multiplicação&lt;/b&gt;, que contém uma subtração, passamos o subtraendo (a parte direita da subtração) para o outro lado da equação.&lt;/b&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;We have to solve the multiplication first, because it contains the subtraction as one factor (in brackets).&lt;/p&gt;</source>
        <translation>&lt;p&gt;Temos de resolver primeiro a multiplicação, porque ela contém a subtração como um dos seus fatores (entre parênteses).&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;To solve this &lt;b&gt;division&lt;/b&gt; that contains a subtraction, we have moved the subtrahend (right part of the subtraction) to the opposite side of the equation.&lt;/b&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;Para resolver esta &lt;b&gt;divisão&lt;/b&gt;, que contém uma subtração, passamos o subtraendo (a parte direita da subtração) para o outro lado da equação.&lt;/b&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;We have to solve the division first, because it contains the subtraction as just one part (above or beneath the fraction line).&lt;/p&gt;</source>
        <translation>&lt;p&gt;Temos de resolver primeiro a divisão, porque ela contém a subtração apenas como uma das suas partes (acima ou abaixo do traço de fração).&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;u&gt;As a rule, we have to apply the inverse operator to move a term onto the other side.&lt;/u&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;u&gt;Regra geral: para passar um termo para o outro lado, temos de aplicar a operação inversa.&lt;/u&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;u&gt;As a rule, we have to apply the inverse operator to move a term to the other side.&lt;/u&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;u&gt;Regra geral: para mudar um termo para o outro lado, temos de aplicar a operação inversa.&lt;/u&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;u&gt;As a rule, we have to apply the inverse operator to move a term to the other side - but we must not forget, that the remaining part would eventually keep a minus - it&apos;s safer to do the above.&lt;/u&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;u&gt;Regra geral: para mudar um termo para o outro lado, temos de aplicar a operação inversa – mas não nos podemos esquecer de que a parte restante pode manter um sinal de menos. É mais seguro fazer como se indica acima.&lt;/u&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;u&gt;As a rule, we want to get our variable out of a divisor whenever we can.&lt;/u&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;u&gt;Regra geral: sempre que possível, queremos tirar a nossa variável do denominador.&lt;/u&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;u&gt;As a rule, we have to apply the (correct!) inverse operator to move a term to the other side. &lt;/u&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;u&gt;Regra geral: para mudar um termo para o outro lado, temos de aplicar a operação inversa (correta!). &lt;/u&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;u&gt;As a rule, multiplication and division operators have precedence over the addition and subtraction operators (&apos;point before line&apos;).&lt;/u&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;u&gt;Regra geral: a multiplicação e a divisão têm prioridade sobre a adição e a subtração (prioridade das operações).&lt;/u&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;u&gt;As a rule, we have to obey the sequence of operations and solve the outermost one first.&lt;/u&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;u&gt;Regra geral: temos de respeitar a ordem das operações e resolver primeiro a mais exterior.&lt;/u&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;No current solve strategy could be found.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Não foi encontrada nenhuma estratégia de resolução para o passo atual.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The variable &lt;font color=&quot;red&quot;&gt;&lt;b&gt; %1 &lt;/b&gt;&lt;/font&gt; we look for is part of an addition here. We want to move the part without our variable onto the other side of the equation mark.&lt;/p&gt;</source>
        <translation>&lt;p&gt;A variável procurada &lt;font color=&quot;red&quot;&gt;&lt;b&gt; %1 &lt;/b&gt;&lt;/font&gt; faz aqui parte de uma adição. Queremos passar a parte sem a nossa variável para o outro lado do sinal de igual.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The variable &lt;font color=&quot;red&quot;&gt;&lt;b&gt;%1&lt;/b&gt;&lt;/font&gt; we look for is part of a subtraction here. We want to move the subtrahend (right part of the subtraction) onto the other side of the equation mark - no matter if it contains the variable or not.&lt;/p&gt;</source>
        <translation>&lt;p&gt;A variável procurada &lt;font color=&quot;red&quot;&gt;&lt;b&gt;%1&lt;/b&gt;&lt;/font&gt; faz aqui parte de uma subtração. Queremos passar o subtraendo (a parte direita da subtração) para o outro lado do sinal de igual – quer contenha a variável, quer não.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The variable &lt;font color=&quot;red&quot;&gt;&lt;b&gt;%1&lt;/b&gt;&lt;/font&gt; we look for is part of a multiplication here. We want to move the part without our variable onto the other side of the equation mark.&lt;/p&gt;</source>
        <translation>&lt;p&gt;A variável procurada &lt;font color=&quot;red&quot;&gt;&lt;b&gt;%1&lt;/b&gt;&lt;/font&gt; faz aqui parte de uma multiplicação. Queremos passar a parte sem a nossa variável para o outro lado do sinal de igual.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The variable &lt;font color=&quot;red&quot;&gt;&lt;b&gt;%1&lt;/b&gt;&lt;/font&gt; we look for is part of a division here. We want to move the divisor (lower part of a fraction) onto the other side of the equation mark - no matter if it contains the variable or not.&lt;/p&gt;</source>
        <translation>&lt;p&gt;A variável procurada &lt;font color=&quot;red&quot;&gt;&lt;b&gt;%1&lt;/b&gt;&lt;/font&gt; faz aqui parte de uma divisão. Queremos passar o divisor (a parte de baixo da fração) para o outro lado do sinal de igual – quer contenha a variável, quer não.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The variable &lt;font color=&quot;red&quot;&gt;&lt;b&gt;%1&lt;/b&gt;&lt;/font&gt; we look for (or at least the term where it&apos;s in) is squared. We want to take the square root on both sides of the equation. That eliminates the square on the variable&apos;s side.&lt;/p&gt;</source>
        <translation>&lt;p&gt;A variável procurada &lt;font color=&quot;red&quot;&gt;&lt;b&gt;%1&lt;/b&gt;&lt;/font&gt; (ou pelo menos o termo em que ela se encontra) está elevada ao quadrado. Queremos extrair a raiz quadrada de ambos os lados da equação. Isso elimina o quadrado do lado da variável.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The variable &lt;font color=&quot;red&quot;&gt;&lt;b&gt;%1&lt;/b&gt;&lt;/font&gt; we look for (or at least the term where it&apos;s in) is inside a square root. We want to square both sides of the equation. That eliminates the square root on the variable&apos;s side.&lt;/p&gt;</source>
        <translation>&lt;p&gt;A variável procurada &lt;font color=&quot;red&quot;&gt;&lt;b&gt;%1&lt;/b&gt;&lt;/font&gt; (ou pelo menos o termo em que ela se encontra) está dentro de uma raiz quadrada. Queremos elevar ambos os lados da equação ao quadrado. Isso elimina a raiz quadrada do lado da variável.&lt;/p&gt;</translation>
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
        <translation>Marcada como errada; escolha-a novamente para ver a explicação</translation>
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
        <translation>Sobre</translation>
    </message>
    <message>
        <source>About pelomar</source>
        <translation>Sobre o pelomar</translation>
    </message>
    <message>
        <source>This software has been programmed to help science or math learners with practicing the basics of equation solving.</source>
        <translation>Este programa foi criado para ajudar os estudantes de matemática e de ciências a praticar as bases da resolução de equações.</translation>
    </message>
    <message>
        <source>Please feel free to send feedback to </source>
        <translation>Não hesite em enviar as suas sugestões para </translation>
    </message>
    <message>
        <source>About Qt</source>
        <translation>Sobre o Qt</translation>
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
        <source>Qt licensed under our commercial license agreement is appropriate for development of proprietary/commercial software where you do not want to share any source code with third parties or otherwise cannot comply with the terms of the GNU LGPL version 3 or GNU LGPL version 2.1.</source>
        <translation>O Qt sob a nossa licença comercial é adequado ao desenvolvimento de software proprietário/comercial quando não pretende partilhar código-fonte com terceiros ou não pode, por outro motivo, cumprir os termos da GNU LGPL versão 3 ou da GNU LGPL versão 2.1.</translation>
    </message>
    <message>
        <source>Qt licensed under the GNU LGPL version 3 is appropriate for the development of Qt applications provided you can comply with the terms and conditions of the GNU LGPL version 3.</source>
        <translation>O Qt sob a GNU LGPL versão 3 é adequado ao desenvolvimento de aplicações Qt, desde que possa cumprir os termos e condições da GNU LGPL versão 3.</translation>
    </message>
    <message>
        <source>Qt licensed under the GNU LGPL version 2.1 is appropriate for the development of Qt applications provided you can comply with the terms and conditions of the GNU LGPL version 2.1.</source>
        <translation>O Qt sob a GNU LGPL versão 2.1 é adequado ao desenvolvimento de aplicações Qt, desde que possa cumprir os termos e condições da GNU LGPL versão 2.1.</translation>
    </message>
    <message>
        <source>Please see &lt;a href=&quot;https://www.qt.io/licensing/&quot;&gt;qt.io/licensing&lt;/a&gt; for an overview of Qt licensing.</source>
        <translation>Consulte &lt;a href=&quot;https://www.qt.io/licensing/&quot;&gt;qt.io/licensing&lt;/a&gt; para uma visão geral do licenciamento do Qt.</translation>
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
        <translation>O Qt é um produto da The Qt Company Ltd desenvolvido como projeto de código aberto. Consulte &lt;a href=&quot;https://www.qt.io/&quot;&gt;qt.io&lt;/a&gt; para mais informações.</translation>
    </message>
    <message>
        <source>About the Font</source>
        <translation>Sobre o tipo de letra</translation>
    </message>
    <message>
        <source>This program uses the font &apos;Caroni&apos;</source>
        <translation>Este programa usa o tipo de letra «Caroni»</translation>
    </message>
    <message>
        <source>Caroni is an OpenFont, found at and downloaded from</source>
        <translation>O Caroni é um tipo de letra livre (OpenFont), encontrado e descarregado em</translation>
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
        <source>Licence information can be found at</source>
        <translation>As informações sobre a licença encontram-se em</translation>
    </message>
    <message>
        <source>or from</source>
        <translation>ou em</translation>
    </message>
    <message>
        <source>.</source>
        <comment>second occurence, possible placeholder</comment>
        <translation>.</translation>
    </message>
    <message>
        <source>I have modified it a slight little bit by altering the &apos;f&apos; to look better in equations.</source>
        <translation>Modifiquei-o muito ligeiramente, alterando o «f» para que fique melhor nas equações.</translation>
    </message>
    <message>
        <source>Reset scores</source>
        <translation>Repor as pontuações</translation>
    </message>
    <message>
        <source>Warning: do you really want to reset all scores?</source>
        <translation>Atenção: quer mesmo repor todas as pontuações?</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Repor</translation>
    </message>
    <message>
        <source>new</source>
        <translation>novo</translation>
    </message>
    <message>
        <source>Steps tried:</source>
        <translation>Passos tentados:</translation>
    </message>
    <message>
        <source>Steps correct:</source>
        <translation>Passos corretos:</translation>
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
</context>
</TS>
