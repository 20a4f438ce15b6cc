// The learning area: community decks (list, search, fetch with an install count, publish, unpublish),
// generated practice decks, and credentials for mastered decks.
import { forAnyone, forUser } from "../auth/session";
import type { RequestContext } from "../http/context";
import { arrayField, jsonObject, nonBlankField, optionalString, type JsonObject } from "../http/fields";
import { badRequest, HttpError, notFound } from "../http/httpError";
import { json, noContent, type Reply } from "../http/replies";
import type { Route } from "../http/router";
import { isoNow, type Services } from "../services";
import { takeId } from "../store/state";
import type { User } from "../auth/state";
import { generatedQuestions } from "./generatedDeck";
import { seededDecks } from "./seededDecks";

interface ListedDeck {
  id: string;
  title: string;
  tag: string | null;
  description: string | null;
  questions: unknown[];
  install_count: number;
  created_at: string | null;
}

function allDecks(services: Services): ListedDeck[] {
  const seeded = seededDecks.map((deck) => ({
    ...deck,
    install_count: services.state.seededDeckInstalls[deck.id] ?? 0,
    created_at: null,
  }));
  const published = services.state.communityDecks.map((deck) => ({
    id: deck.id,
    title: deck.title,
    tag: deck.tag,
    description: deck.description,
    questions: deck.questions,
    install_count: deck.installCount,
    created_at: deck.createdAt,
  }));
  // Newest publications first, then the stand-in's own decks.
  return [...published.reverse(), ...seeded];
}

function summary({ questions, ...deck }: ListedDeck) {
  return { ...deck, question_count: questions.length };
}

function list(ctx: RequestContext, services: Services): Reply {
  const search = (ctx.query.get("q") ?? "").trim().toLowerCase();
  const tag = (ctx.query.get("tag") ?? "").trim().toLowerCase();
  const limit = Number(ctx.query.get("limit") ?? "50");
  if (!Number.isInteger(limit) || limit < 1) throw badRequest('"limit" must be a whole number of at least 1');
  const found = allDecks(services).filter(
    (deck) =>
      (search === "" || [deck.title, deck.tag ?? "", deck.description ?? ""].some((text) => text.toLowerCase().includes(search))) &&
      (tag === "" || (deck.tag ?? "").toLowerCase() === tag),
  );
  return json(found.slice(0, limit).map(summary));
}

function install(ctx: RequestContext, services: Services): Reply {
  const deck = allDecks(services).find((candidate) => candidate.id === ctx.params.id);
  if (!deck) throw notFound("Deck not found");
  const stored = services.state.communityDecks.find((candidate) => candidate.id === deck.id);
  if (stored) stored.installCount += 1;
  else services.state.seededDeckInstalls[deck.id] = (services.state.seededDeckInstalls[deck.id] ?? 0) + 1;
  return json({ ...deck, install_count: deck.install_count + 1 });
}

function publish(ctx: RequestContext, user: User, services: Services): Reply {
  const body = jsonObject(ctx);
  const title = nonBlankField(body, "title");
  const questions = arrayField(body, "questions");
  if (questions.length === 0) throw badRequest('"questions" must not be empty');
  const description = optionalString(body, "description")?.trim() || null;
  const tag = optionalString(body, "tag")?.trim() || null;
  const id = takeId(services.state, "mk");
  services.state.communityDecks.push({
    id,
    publisherId: user.id,
    title,
    tag,
    description,
    questions,
    installCount: 0,
    createdAt: isoNow(services),
  });
  return json({ id }, 201);
}

function unpublish(ctx: RequestContext, user: User, services: Services): Reply {
  const deck = services.state.communityDecks.find((candidate) => candidate.id === ctx.params.id);
  if (!deck) {
    if (seededDecks.some((candidate) => candidate.id === ctx.params.id)) throw new HttpError(403, "Only the publisher can remove this deck");
    throw notFound("Deck not found");
  }
  if (deck.publisherId !== user.id) throw new HttpError(403, "Only the publisher can remove this deck");
  services.state.communityDecks = services.state.communityDecks.filter((candidate) => candidate !== deck);
  return noContent();
}

const kCounts = [5, 10, 15, 20];
const kLevels = ["beginner", "intermediate", "advanced"];

function generate(ctx: RequestContext): Reply {
  const body: JsonObject = jsonObject(ctx);
  const topic = nonBlankField(body, "topic");
  const count = body.count ?? 10;
  if (typeof count !== "number" || !kCounts.includes(count)) throw badRequest('"count" must be 5, 10, 15 or 20');
  const level = optionalString(body, "level") ?? "beginner";
  if (!kLevels.includes(level)) throw badRequest('"level" must be beginner, intermediate or advanced');
  return json({
    title: `${topic} — practice deck`,
    note: "Written by the local stand-in from a template, not by a language model.",
    questions: generatedQuestions(topic, count, level),
  });
}

function issueCredential(ctx: RequestContext, user: User, services: Services): Reply {
  const body = jsonObject(ctx);
  const skill = nonBlankField(body, "skill");
  const level = nonBlankField(body, "level");
  const score = body.score;
  if (typeof score !== "number" || !Number.isFinite(score) || score < 0 || score > 1) {
    throw badRequest('"score" must be a number from 0 to 1');
  }
  const id = `vc-standin-${takeId(services.state, "cred")}`;
  return json({
    vc: { id, type: ["VerifiableCredential", "SkillCredential"], issuer: "did:web:standin.local", holder: user.id, skill, level, score },
    issued_at: isoNow(services),
    note: "Issued by the local stand-in; it verifies nowhere else.",
  });
}

export function learnRoutes(services: Services): Route[] {
  return [
    { method: "GET", path: "/marketplace/decks", handle: forAnyone(services, (ctx) => list(ctx, services)) },
    { method: "POST", path: "/marketplace/decks", handle: forUser(services, publish) },
    { method: "GET", path: "/marketplace/decks/:id", handle: forAnyone(services, (ctx) => install(ctx, services)) },
    { method: "DELETE", path: "/marketplace/decks/:id", handle: forUser(services, unpublish) },
    { method: "POST", path: "/learn/generate-deck", handle: forUser(services, generate) },
    { method: "POST", path: "/credentials/issue", handle: forUser(services, issueCredential) },
  ];
}
