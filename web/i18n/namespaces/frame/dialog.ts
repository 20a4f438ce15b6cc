// Texts of the in-page questions and notices.
import { defineNamespace } from "../../defineNamespace";

export const dialog = defineNamespace(
  { ok: "OK", cancel: "Cancel" },
  {
    ar: { ok: "حسنًا", cancel: "إلغاء" },
    de: { ok: "OK", cancel: "Abbrechen" },
    es: { ok: "Aceptar", cancel: "Cancelar" },
    fr: { ok: "OK", cancel: "Annuler" },
    hi: { ok: "ठीक है", cancel: "रद्द करें" },
    it: { ok: "OK", cancel: "Annulla" },
    ja: { ok: "OK", cancel: "キャンセル" },
    ko: { ok: "확인", cancel: "취소" },
    pt: { ok: "OK", cancel: "Cancelar" },
    zh: { ok: "确定", cancel: "取消" },
  },
);
