// Texts of the header across the top of every page.
import { defineNamespace } from "../../defineNamespace";

export const nav = defineNamespace(
  {
    logoAlt: "Quvo",
    menu: "Menu",
    signIn: "Sign in",
    memory: "Memory",
    tools: "Tools",
  },
  {
    ar: {
      logoAlt: "Quvo",
      menu: "القائمة",
      signIn: "تسجيل الدخول",
      memory: "الذاكرة",
      tools: "الأدوات",
    },
    de: {
      logoAlt: "Quvo",
      menu: "Menü",
      signIn: "Anmelden",
      memory: "Gedächtnis",
      tools: "Werkzeuge",
    },
    es: {
      logoAlt: "Quvo",
      menu: "Menú",
      signIn: "Iniciar sesión",
      memory: "Memoria",
      tools: "Herramientas",
    },
    fr: {
      logoAlt: "Quvo",
      menu: "Menu principal",
      signIn: "Se connecter",
      memory: "Mémoire",
      tools: "Outils",
    },
    hi: {
      logoAlt: "Quvo",
      menu: "मेन्यू",
      signIn: "साइन इन करें",
      memory: "मेमोरी",
      tools: "टूल्स",
    },
    it: {
      logoAlt: "Quvo",
      menu: "Menù",
      signIn: "Accedi",
      memory: "Memoria",
      tools: "Strumenti",
    },
    ja: {
      logoAlt: "Quvo",
      menu: "メニュー",
      signIn: "サインイン",
      memory: "メモリー",
      tools: "ツール",
    },
    ko: {
      logoAlt: "Quvo",
      menu: "메뉴",
      signIn: "로그인",
      memory: "메모리",
      tools: "도구",
    },
    pt: {
      logoAlt: "Quvo",
      menu: "Menu principal",
      signIn: "Entrar",
      memory: "Memória",
      tools: "Ferramentas",
    },
    zh: {
      logoAlt: "Quvo",
      menu: "菜单",
      signIn: "登录",
      memory: "记忆",
      tools: "工具",
    },
  },
);
