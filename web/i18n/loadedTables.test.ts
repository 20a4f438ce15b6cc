// The page's texts as it loads them: the first screen's part of its own locale first, the rest when a
// namespace there is asked for, a failed load tried again, and a component waiting for its namespace.
import { act, render, screen } from "@testing-library/react";
import { createElement, startTransition, Suspense, useRef, useState } from "react";
import { createRoot } from "react-dom/client";
import { beforeEach, describe, expect, it, vi } from "vitest";

const loads = vi.hoisted(() => ({ asked: [] as string[], failing: new Set<string>() }));

vi.mock("virtual:locale-tables", () => {
  const part = (code: string, which: string, namespaces: Record<string, Record<string, string>>) => () => {
    loads.asked.push(`${code}/${which}`);
    if (loads.failing.has(`${code}/${which}`)) return Promise.reject(new Error("chunk failed"));
    return Promise.resolve({ default: namespaces });
  };
  return {
    partLoaders: {
      first: { en: part("en", "first", { talk: { hello: "Hello" } }), de: part("de", "first", { talk: { hello: "Hallo" } }) },
      rest: { en: part("en", "rest", { wallet: { title: "Wallet" } }), de: part("de", "rest", { wallet: { title: "Geldbörse" } }) },
    },
    partOf: { talk: "first", wallet: "rest" },
  };
});

// A fresh module each time: the suites' set-up holds the complete tables in the shared one.
async function freshTables() {
  vi.resetModules();
  return import("./loadedTables");
}

beforeEach(() => {
  loads.asked = [];
  loads.failing.clear();
});

describe("the loaded tables", () => {
  it("loads only the first part of the locale's base language, and the rest when a namespace there is asked for", async () => {
    const tables = await freshTables();
    await tables.loadTable("de-AT");
    await tables.loadTable("de");
    expect(loads.asked).toEqual(["de/first"]);
    expect(tables.tableFor("de")).toEqual({ talk: { hello: "Hallo" } });
    expect([tables.hasNamespace("de", "talk"), tables.hasNamespace("de", "wallet"), tables.hasNamespace("en", "talk")]).toEqual([true, false, false]);
    await tables.loadNamespace("de", "wallet");
    expect(loads.asked).toEqual(["de/first", "de/rest"]);
    expect(tables.tableFor("de-CH")).toEqual({ talk: { hello: "Hallo" }, wallet: { title: "Geldbörse" } });
  });

  it("takes an unknown locale for English and an unknown namespace as at hand", async () => {
    const tables = await freshTables();
    await tables.loadTable("xx");
    expect(loads.asked).toEqual(["en/first"]);
    expect(tables.hasNamespace("de", "noSuchNamespace")).toBe(true);
  });

  it("tries a failed load again on the next call", async () => {
    const tables = await freshTables();
    loads.failing.add("de/first");
    await expect(tables.loadTable("de")).rejects.toThrow("chunk failed");
    loads.failing.clear();
    await tables.loadTable("de");
    expect(loads.asked).toEqual(["de/first", "de/first"]);
    expect(tables.hasNamespace("de", "talk")).toBe(true);
  });

  it("makes a component wait for a namespace that has not come, then shows its texts", async () => {
    localStorage.setItem("quvo_locale", "de");
    const tables = await freshTables();
    const { useTranslator } = await import("./useTranslator");
    await tables.loadTable("de");
    function Title() {
      return createElement("h1", null, useTranslator("wallet")("title"));
    }
    await act(async () => {
      render(createElement(Suspense, { fallback: createElement("p", null, "waiting") }, createElement(Title)));
    });
    expect(await screen.findByRole("heading", { name: "Geldbörse" })).toBeTruthy();
    expect(loads.asked).toEqual(["de/first", "de/rest"]);
    localStorage.removeItem("quvo_locale");
  });

  // React replays a component whose awaited value came while it rendered; the replay must meet the
  // same hooks in the same order, also those after the translator's.
  it("lets a waiting component that has more hooks after the translator render once its texts came", async () => {
    const tables = await freshTables();
    const { useTranslator } = await import("./useTranslator");
    await tables.loadTable("en");
    const errors: unknown[] = [];
    function Title() {
      const t = useTranslator("wallet");
      const [title] = useState(() => t("title"));
      const shown = useRef(title);
      return createElement("h1", null, shown.current);
    }
    const root = createRoot(document.body.appendChild(document.createElement("div")), {
      onRecoverableError: (error: unknown) => errors.push(error),
    });
    // A transition renders concurrently, as the retry after a lazy page's module does in the app.
    await act(async () => {
      startTransition(() => root.render(createElement(Suspense, { fallback: createElement("p", null, "waiting") }, createElement(Title))));
    });
    expect(await screen.findByRole("heading", { name: "Wallet" })).toBeTruthy();
    expect(errors).toEqual([]);
  });
});
