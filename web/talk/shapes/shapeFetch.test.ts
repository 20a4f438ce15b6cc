// A generated shape's points, from the catalogue or made for its name, and null when nothing gives any.
import { beforeEach, describe, expect, it } from "vitest";
import { reply, testBases, testClient } from "../../test/fakeServer";
import { fetchShapePositions } from "./shapeFetch";

beforeEach(() => localStorage.clear());

const catalogUrl = (name: string) => `${testBases.main}/shapes/catalog?name=${encodeURIComponent(name)}`;
const generateUrl = (name: string) => `${testBases.main}/shapes/generate?name=${encodeURIComponent(name)}`;

describe("fetchShapePositions", () => {
  it.each([
    ["listed and found in the catalogue", [{ name: "rocket" }], { catalog: [1, 2, 3] }, [1, 2, 3], ["catalog"]],
    ["listed but missing from the catalogue", [{ name: "rocket" }], { catalog: null }, [4, 5, 6], ["catalog", "generate"]],
    ["listed with a catalogue answer without points", [{ name: "rocket" }], { catalog: "bad" }, [4, 5, 6], ["catalog", "generate"]],
    ["not listed", [{ name: "wolf" }, "rocket", null], {}, [4, 5, 6], ["generate"]],
  ])("%s", async (_case, catalog, answers: { catalog?: unknown }, positions, asked) => {
    const { client, sent } = testClient((request) => {
      if (request.url === catalogUrl("rocket")) {
        if (answers.catalog === null) return reply({ error: "not found" }, 404);
        return reply(answers.catalog === "bad" ? { name: "rocket", positions: [1, "x"] } : { positions: answers.catalog });
      }
      return reply({ name: "rocket", positions: [4, 5, 6] });
    });
    expect(await fetchShapePositions("rocket", catalog, client.apiAnswer)).toEqual(positions);
    expect(sent.map((request) => (request.url.includes("/catalog") ? "catalog" : "generate"))).toEqual(asked);
  });

  it("encodes the name and gives null when nothing answers with points", async () => {
    const { client, sent } = testClient(() => new Response("down", { status: 503 }));
    expect(await fetchShapePositions("a b&c", [], client.apiAnswer)).toBeNull();
    expect(sent.map((request) => request.url)).toEqual([generateUrl("a b&c")]);
  });

  it("gives null when the network fails", async () => {
    const { client } = testClient(() => Promise.reject(new TypeError("Failed to fetch")));
    expect(await fetchShapePositions("rocket", [{ name: "rocket" }], client.apiAnswer)).toBeNull();
  });
});
