// Paid boosts of Facebook posts through the maker's Meta ad account: the account, the interest
// search, creating an ad from a post and pausing or activating it.
import { HttpError, notFound, badRequest } from "../http/httpError";
import { arrayField, nonBlankField, stringField, type JsonObject } from "../http/fields";
import type { AdBoostRecord, AdStudioState } from "./state";
import { kSeedAdAccountId } from "./seedLibrary";

export const kAdAccounts = [
  { accountId: kSeedAdAccountId, name: "Quvo Growth", currency: "USD", fundingSource: { displayName: "Visa ···· 4242" } },
];

const kInterests = [
  { id: "6003139266461", name: "Productivity software", topic: "Technology", lower: 41_000_000, upper: 48_200_000 },
  { id: "6003020834693", name: "Personal assistant", topic: "Technology", lower: 3_100_000, upper: 3_700_000 },
  { id: "6003384248805", name: "Podcasts", topic: "Entertainment", lower: 210_000_000, upper: 247_000_000 },
  { id: "6003107902433", name: "Mindfulness", topic: "Fitness and wellness", lower: 88_000_000, upper: 103_500_000 },
  { id: "6003349442621", name: "Entrepreneurship", topic: "Business and industry", lower: 310_000_000, upper: 364_600_000 },
  { id: "6002839660079", name: "Parenting", topic: "Family and relationships", lower: 260_000_000, upper: 305_800_000 },
  { id: "6003017236791", name: "Students", topic: "Education", lower: 120_000_000, upper: 141_100_000 },
  { id: "6003277229526", name: "Smart speakers", topic: "Technology", lower: 9_400_000, upper: 11_100_000 },
  { id: "6003195554098", name: "Voice search", topic: "Technology", lower: 1_200_000, upper: 1_450_000 },
  { id: "6003248649975", name: "Note-taking", topic: "Technology", lower: 5_600_000, upper: 6_600_000 },
  { id: "6003012317397", name: "Privacy", topic: "Technology", lower: 14_000_000, upper: 16_500_000 },
  { id: "6003402305839", name: "Productivity", topic: "Business and industry", lower: 95_000_000, upper: 111_800_000 },
];

export function searchInterests(search: string, limit: number) {
  const needle = search.trim().toLowerCase();
  if (needle.length < 2) return [];
  return kInterests
    .filter((interest) => interest.name.toLowerCase().includes(needle))
    .slice(0, limit)
    .map((interest) => ({
      id: interest.id,
      name: interest.name,
      topic: interest.topic,
      audienceSizeLowerBound: interest.lower,
      audienceSizeUpperBound: interest.upper,
    }));
}

class BoostRefused extends HttpError {
  constructor(message: string) {
    super(400, message, { status: "error", ayrshare: { status: "error", message } });
  }
}

const kGoals = ["engagement", "interactions", "awareness_views", "awareness_audience"];
const kGenders = ["all", "female", "male"];

function wholeNumber(body: JsonObject, key: string): number {
  const value = body[key];
  if (typeof value !== "number" || !Number.isFinite(value)) throw new BoostRefused(`"${key}" must be a number`);
  return value;
}

export function createBoost(studio: AdStudioState, body: JsonObject, adId: string, createdAt: string): AdBoostRecord {
  const variantId = nonBlankField(body, "variantId");
  const fbPostId = nonBlankField(body, "fbPostId");
  const accountId = nonBlankField(body, "accountId");
  const status = stringField(body, "status");
  const goal = stringField(body, "goal");
  const gender = stringField(body, "gender");
  const budget = wholeNumber(body, "budget");
  const minAge = wholeNumber(body, "minAge");
  const maxAge = wholeNumber(body, "maxAge");
  const countries = arrayField(body, "countries");
  const interests = arrayField(body, "interests");
  if (!kAdAccounts.some((account) => account.accountId === accountId)) throw new BoostRefused("Unknown ad account");
  const post = studio.posts.find((candidate) => candidate.id === fbPostId && candidate.platform === "facebook");
  if (post === undefined || post.variantId !== variantId) throw new BoostRefused("That Facebook post is not this variant's");
  if (budget < 1) throw new BoostRefused("The daily budget must be at least $1");
  if (!kGoals.includes(goal)) throw new BoostRefused(`Unknown goal "${goal}"`);
  if (!kGenders.includes(gender)) throw new BoostRefused(`Unknown gender "${gender}"`);
  if (status !== "active" && status !== "paused") throw new BoostRefused(`"status" must be "active" or "paused"`);
  if (!Number.isInteger(minAge) || !Number.isInteger(maxAge) || minAge < 13 || maxAge > 65 || minAge > maxAge) {
    throw new BoostRefused("Ages must be whole years from 13 to 65, the minimum not above the maximum");
  }
  if (countries.length === 0 || !countries.every((code) => typeof code === "string" && /^[A-Z]{2}$/.test(code))) {
    throw new BoostRefused("Target at least one country by its two-letter code");
  }
  if (!interests.every((id) => typeof id === "string")) throw new BoostRefused(`"interests" must be a list of ids`);
  const adName = stringField(body, "adName").slice(0, 60);
  const boost: AdBoostRecord = {
    variantId,
    fbPostId,
    accountId,
    adId,
    adName,
    status: status === "active" ? "ACTIVE" : "PAUSED",
    dailyBudget: budget,
    goal,
    countries: countries as string[],
    gender,
    minAge,
    maxAge,
    interests: interests as string[],
    createdAt,
  };
  studio.boosts.push(boost);
  return boost;
}

export function updateBoost(studio: AdStudioState, body: JsonObject): void {
  const adId = nonBlankField(body, "adId");
  const status = stringField(body, "status");
  if (status !== "active" && status !== "paused") throw badRequest(`"status" must be "active" or "paused"`);
  const boost = studio.boosts.find((candidate) => candidate.adId === adId);
  if (boost === undefined) throw notFound("No such ad");
  boost.status = status === "active" ? "ACTIVE" : "PAUSED";
}

export function boostView(boost: AdBoostRecord) {
  return {
    variantId: boost.variantId,
    fbPostId: boost.fbPostId,
    adId: boost.adId,
    adName: boost.adName,
    status: boost.status,
    dailyBudget: boost.dailyBudget,
    createdAt: boost.createdAt,
  };
}
