// Texts of the home page's closing download section.
import { defineNamespace } from "../../defineNamespace";

export const download = defineNamespace(
  {
    headline: "Talk to Quvo today.",
    line: "No download needed. Works in your browser right now.",
    browserLine: "Or <link>use Quvo in your browser</link> — no install.",
  },
  {
    ar: {
      headline: "تحدّث مع Quvo اليوم.",
      line: "لا حاجة إلى التنزيل. يعمل في متصفحك الآن.",
      browserLine: "أو <link>استخدم Quvo في متصفحك</link> — دون تثبيت.",
    },
    de: {
      headline: "Sprich noch heute mit Quvo.",
      line: "Kein Download nötig. Funktioniert sofort in deinem Browser.",
      browserLine: "Oder <link>nutze Quvo im Browser</link> – ganz ohne Installation.",
    },
    es: {
      headline: "Habla con Quvo hoy.",
      line: "No hace falta descargar nada. Funciona ya en tu navegador.",
      browserLine: "O <link>usa Quvo en tu navegador</link>, sin instalar nada.",
    },
    fr: {
      headline: "Parlez à Quvo dès aujourd’hui.",
      line: "Aucun téléchargement nécessaire. Fonctionne tout de suite dans votre navigateur.",
      browserLine: "Ou <link>utilisez Quvo dans votre navigateur</link>, sans rien installer.",
    },
    hi: {
      headline: "आज ही Quvo से बात करें।",
      line: "कुछ डाउनलोड करने की ज़रूरत नहीं। यह अभी आपके ब्राउज़र में चलता है।",
      browserLine: "या <link>Quvo को अपने ब्राउज़र में इस्तेमाल करें</link> — बिना इंस्टॉल किए।",
    },
    it: {
      headline: "Parla con Quvo oggi stesso.",
      line: "Nessun download. Funziona subito nel tuo browser.",
      browserLine: "Oppure <link>usa Quvo nel browser</link>, senza installare nulla.",
    },
    ja: {
      headline: "今すぐ Quvo と話してみましょう。",
      line: "ダウンロードは不要です。ブラウザですぐに使えます。",
      browserLine: "または<link>ブラウザで Quvo を使う</link>こともできます。インストールは不要です。",
    },
    ko: {
      headline: "오늘 바로 Quvo와 대화해 보세요.",
      line: "다운로드할 필요가 없습니다. 지금 브라우저에서 바로 작동합니다.",
      browserLine: "또는 <link>브라우저에서 Quvo를 사용하세요</link>. 설치가 필요 없습니다.",
    },
    pt: {
      headline: "Fale com o Quvo hoje.",
      line: "Não precisa baixar nada. Funciona agora mesmo no seu navegador.",
      browserLine: "Ou <link>use o Quvo no seu navegador</link>, sem instalar nada.",
    },
    zh: {
      headline: "今天就和 Quvo 聊聊。",
      line: "无需下载，现在就能在浏览器中使用。",
      browserLine: "或者<link>在浏览器中使用 Quvo</link>，无需安装。",
    },
  },
);
