// The questions page shows its six pairs in order and hands the very same pairs to search engines.
import { cleanup, render, screen, waitFor } from "@testing-library/react";
import { HelmetProvider } from "react-helmet-async";
import { MemoryRouter } from "react-router";
import { afterEach, expect, it } from "vitest";
import FaqPage from "./FaqPage";

afterEach(cleanup);

it("shows six questions with their answers and carries the same six in its FAQPage record", async () => {
  render(
    <HelmetProvider>
      <MemoryRouter>
        <FaqPage />
      </MemoryRouter>
    </HelmetProvider>,
  );
  const shown = Array.from(document.querySelectorAll("dl > div")).map((pair) => ({
    question: pair.querySelector("dt")?.textContent,
    answer: pair.querySelector("dd")?.textContent,
  }));
  expect(shown).toHaveLength(6);
  expect(shown[0]?.question).toBe("What is Quvo?");
  expect(new Set(shown.map((pair) => pair.question)).size).toBe(6);
  for (const pair of shown) expect(pair.answer?.length).toBeGreaterThan(20);

  await waitFor(() => expect(document.querySelector('script[type="application/ld+json"]')).not.toBeNull());
  const record = JSON.parse(document.querySelector('script[type="application/ld+json"]')?.textContent ?? "{}") as {
    "@type": string;
    mainEntity: { "@type": string; name: string; acceptedAnswer: { "@type": string; text: string } }[];
  };
  expect(record["@type"]).toBe("FAQPage");
  expect(record.mainEntity.map((entry) => ({ question: entry.name, answer: entry.acceptedAnswer.text }))).toEqual(shown);
  expect(record.mainEntity.every((entry) => entry["@type"] === "Question" && entry.acceptedAnswer["@type"] === "Answer")).toBe(true);

  expect(screen.getByRole("link", { name: /Back/ }).getAttribute("href")).toBe("/");
  expect(screen.getByRole("link", { name: "Talk to Quvo" }).getAttribute("href")).toBe("/talk");
  await waitFor(() => expect(document.head.querySelector('link[rel="canonical"]')?.getAttribute("href")).toBe("https://quvo.app/faq"));
});
