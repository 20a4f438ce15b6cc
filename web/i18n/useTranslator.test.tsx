// One stable translator per locale and namespace, in the stored locale, showing keys for missing texts.
import { renderHook } from "@testing-library/react";
import { beforeEach, describe, expect, it } from "vitest";
import { useLocale } from "./useLocale";
import { translatorFor, useTranslator } from "./useTranslator";

beforeEach(() => localStorage.clear());

describe("useTranslator", () => {
  it("returns the same translator on every render while locale and namespace stay", () => {
    const { result, rerender } = renderHook(({ namespace }) => useTranslator(namespace), {
      initialProps: { namespace: "notFound" },
    });
    const first = result.current;
    rerender({ namespace: "notFound" });
    expect(result.current).toBe(first);
    rerender({ namespace: "appError" });
    expect(result.current).not.toBe(first);
    expect(translatorFor("en", "notFound")).toBe(first);
  });

  it("translates into the stored locale", () => {
    localStorage.setItem("quvo_locale", "de");
    const { result } = renderHook(() => ({ t: useTranslator("appError"), locale: useLocale() }));
    expect(result.current.locale).toBe("de");
    expect(result.current.t("title")).toBe("Etwas ist schiefgelaufen");
    expect(result.current.t).toBe(translatorFor("de", "appError"));
  });

  it("shows keys of a namespace the tables lack", () => {
    const { result } = renderHook(() => useTranslator("noSuchNamespace"));
    expect(result.current("title")).toBe("title");
  });
});
