// Texts of the browser's not-found page.
import { defineNamespace } from "../../defineNamespace";

export const notFound = defineNamespace(
  {
    title: "Not found · Quvo",
    heading: "This page doesn’t exist",
    description: "The page you’re looking for may have moved or never existed.",
    goHome: "Go home",
    talk: "Talk to Quvo",
  },
  {
    ar: {
      title: "غير موجودة · Quvo",
      heading: "هذه الصفحة غير موجودة",
      description: "ربما نُقلت الصفحة التي تبحث عنها أو لم تكن موجودة أصلًا.",
      goHome: "العودة إلى الرئيسية",
      talk: "تحدّث مع Quvo",
    },
    de: {
      title: "Nicht gefunden · Quvo",
      heading: "Diese Seite gibt es nicht",
      description: "Die gesuchte Seite wurde vielleicht verschoben oder hat nie existiert.",
      goHome: "Zur Startseite",
      talk: "Mit Quvo sprechen",
    },
    es: {
      title: "No encontrada · Quvo",
      heading: "Esta página no existe",
      description: "Puede que la página que buscas se haya movido o que nunca haya existido.",
      goHome: "Ir al inicio",
      talk: "Habla con Quvo",
    },
    fr: {
      title: "Introuvable · Quvo",
      heading: "Cette page n’existe pas",
      description: "La page que vous cherchez a peut-être été déplacée ou n’a jamais existé.",
      goHome: "Retour à l’accueil",
      talk: "Parler à Quvo",
    },
    hi: {
      title: "नहीं मिला · Quvo",
      heading: "यह पेज मौजूद नहीं है",
      description: "आप जो पेज ढूँढ रहे हैं, वह शायद कहीं और चला गया है या कभी था ही नहीं।",
      goHome: "होम पर जाएँ",
      talk: "Quvo से बात करें",
    },
    it: {
      title: "Non trovata · Quvo",
      heading: "Questa pagina non esiste",
      description: "La pagina che cerchi potrebbe essere stata spostata o non essere mai esistita.",
      goHome: "Vai alla home",
      talk: "Parla con Quvo",
    },
    ja: {
      title: "見つかりません · Quvo",
      heading: "このページは存在しません",
      description: "お探しのページは移動したか、もともと存在しなかった可能性があります。",
      goHome: "ホームへ",
      talk: "Quvo と話す",
    },
    ko: {
      title: "찾을 수 없음 · Quvo",
      heading: "존재하지 않는 페이지입니다",
      description: "찾으시는 페이지가 이동되었거나 처음부터 없었을 수 있습니다.",
      goHome: "홈으로",
      talk: "Quvo와 대화하기",
    },
    pt: {
      title: "Não encontrada · Quvo",
      heading: "Esta página não existe",
      description: "A página que você procura pode ter sido movida ou nunca ter existido.",
      goHome: "Ir para o início",
      talk: "Fale com o Quvo",
    },
    zh: {
      title: "未找到 · Quvo",
      heading: "此页面不存在",
      description: "您要查找的页面可能已被移动，或从未存在过。",
      goHome: "返回首页",
      talk: "与 Quvo 对话",
    },
  },
);
