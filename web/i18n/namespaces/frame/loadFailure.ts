// Texts of the block a page shows where a load failed.
import { defineNamespace } from "../../defineNamespace";

export const loadFailure = defineNamespace(
  { retry: "Try again" },
  {
    ar: { retry: "حاول مرة أخرى" },
    de: { retry: "Erneut versuchen" },
    es: { retry: "Intentar de nuevo" },
    fr: { retry: "Réessayer" },
    hi: { retry: "फिर से कोशिश करें" },
    it: { retry: "Riprova" },
    ja: { retry: "もう一度試す" },
    ko: { retry: "다시 시도" },
    pt: { retry: "Tentar novamente" },
    zh: { retry: "重试" },
  },
);
