// Start-up replacing the servers' base addresses, and the page's requests following them.
import { describe, expect, it, vi } from "vitest";
import { apiBases, configureApiBases } from "./bases";
import { apiFetch } from "./defaultClient";

describe("configureApiBases", () => {
  it("replaces the given bases, keeps the others and sends the page's requests there", async () => {
    const built = apiBases();
    expect(built.main).toMatch(/^https:\/\/[^/]+$/);
    expect(built.modelHub).toMatch(/^https:\/\/[^/]+$/);
    configureApiBases({ main: "http://127.0.0.1:8787/", second: "" });
    expect(apiBases()).toEqual({ main: "http://127.0.0.1:8787", second: built.second, modelHub: built.modelHub });
    configureApiBases({ second: " http://127.0.0.1:8787/second ", modelHub: "http://127.0.0.1:8787/hub/" });
    expect(apiBases()).toEqual({
      main: "http://127.0.0.1:8787",
      second: "http://127.0.0.1:8787/second",
      modelHub: "http://127.0.0.1:8787/hub",
    });

    const fetch = vi.fn(async (_url: string) => new Response("{}"));
    vi.stubGlobal("fetch", fetch);
    await apiFetch("/api/user/me");
    await apiFetch("/api/public/regions?country=DE");
    vi.unstubAllGlobals();
    expect(fetch.mock.calls.map(([url]) => url)).toEqual([
      "http://127.0.0.1:8787/user/me",
      "http://127.0.0.1:8787/second/public/regions?country=DE",
    ]);
  });
});
