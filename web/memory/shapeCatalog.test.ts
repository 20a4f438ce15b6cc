// The shape catalogue fetched with the bearer, cached for an hour, and read past broken stored values.
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { freshMemory } from "../test/freshMemory";
import { type FakeServer, installFakeServer, reply } from "../test/fakeServer";
import { localStore } from "./store/localStore";
import { readShapeCatalog, refreshShapeCatalog } from "./shapeCatalog";

let server: FakeServer;
beforeEach(async () => {
  await freshMemory();
  server = installFakeServer(() => reply({ shapes: [{ name: "heart" }, { name: "star" }] }));
});
afterEach(() => vi.unstubAllGlobals());

const hour = 3_600_000;

describe("the shape catalogue", () => {
  it("is fetched with the bearer, kept, and fetched again only after an hour", async () => {
    await refreshShapeCatalog("token-1", () => 10 * hour);
    expect(server.requests()).toEqual(["GET /shapes/catalog"]);
    expect(server.received[0]!.headers.get("authorization")).toBe("Bearer token-1");
    expect(await readShapeCatalog()).toEqual([{ name: "heart" }, { name: "star" }]);
    expect(await localStore.getMeta("shape_catalog_ts")).toBe(String(10 * hour));

    await refreshShapeCatalog("token-1", () => 11 * hour - 1);
    expect(server.received).toHaveLength(1);
    await refreshShapeCatalog("token-1", () => 11 * hour);
    expect(server.received).toHaveLength(2);
  });

  it.each([
    ["an answer without a shapes list", () => reply({ shapes: "heart" })],
    ["a refusal", () => reply({ shapes: [] }, 500)],
    ["a network failure", () => Promise.reject(new TypeError("offline"))],
  ])("keeps the old cache on %s", async (_case, answer) => {
    await localStore.setMeta("shape_catalog", '[{"name":"cube"}]');
    server.answer(answer);
    await refreshShapeCatalog("token-1");
    expect(await readShapeCatalog()).toEqual([{ name: "cube" }]);
    expect(await localStore.getMeta("shape_catalog_ts")).toBe("");
  });

  it.each([["nothing", undefined], ["broken JSON", "[{"], ["no list", '{"name":"cube"}']])(
    "reads as an empty list from %s",
    async (_case, stored) => {
      if (stored !== undefined) await localStore.setMeta("shape_catalog", stored);
      expect(await readShapeCatalog()).toEqual([]);
    },
  );
});
