// The studio's library as a fresh stand-in has it: a handful of rendered variants in every state a
// reviewer meets (pending, approved, rejected, posted, boosted) and two with copy the check refuses.
import type { AdPostRecord, AdStudioState, AdVariantRecord } from "./state";
import { mediaPath } from "./media";

export const kSeedAdAccountId = "act_1029384756";

const kHour = 3_600_000;

interface SeedVariant extends Omit<AdVariantRecord, "createdAt"> {
  ageHours: number;
}

const allFormats = { vertical: mediaPath("vertical"), square: mediaPath("square"), horizontal: mediaPath("horizontal") };

const seedVariants: SeedVariant[] = [
  {
    id: "memory-question-01",
    title: "What did I promise Mum?",
    script: "What did I promise Mum last Sunday? Quvo remembers, so you never have to dig through old chats again.",
    captions: [
      { text: "What did I promise Mum?", startSec: 0, endSec: 2.5 },
      { text: "Quvo remembers.", startSec: 2.5, endSec: 5 },
      { text: "Just ask out loud.", startSec: 5, endSec: 8 },
    ],
    durationSec: 8,
    hookType: "question",
    emotion: "warm",
    animation: "kinetic-type",
    postCaptions: {
      tiktok: "The assistant that remembers what you promised. #quvo #voiceassistant",
      instagram: "Never forget a promise again. Just ask Quvo out loud.",
      facebook: "What did you promise last Sunday? Quvo remembers, so you can just ask.",
    },
    mp4: allFormats,
    levers: {
      hookType: "question", angle: "memory", hookPattern: "relatable-pain", tone: "warm", audience: "busy-parents",
      cta: "soft", lengthSec: "8", voice: "aoede", music: "calm", background: "ambient", shape: "orb",
      animation: "kinetic-type", emotion: "warm",
    },
    ageHours: 120,
  },
  {
    id: "privacy-fact-02",
    title: "Your notes stay yours",
    script: "Your notes stay on your device – not on a server you never chose.",
    captions: [
      { text: "Your notes stay on your device", startSec: 0, endSec: 3 },
      { text: "not on a server you never chose", startSec: 3, endSec: 6.5 },
    ],
    durationSec: 12,
    hookType: "fact",
    emotion: "calm",
    animation: "slow-zoom",
    postCaptions: {
      tiktok: "Private by default. #privacy #quvo",
      instagram: "Private by default, the way an assistant should be.",
      facebook: "Your notes stay on your device. Meet Quvo.",
    },
    mp4: { vertical: mediaPath("vertical"), square: mediaPath("square") },
    levers: {
      hookType: "fact", angle: "privacy", hookPattern: "bold-claim", tone: "intimate", audience: "professionals",
      cta: "direct", lengthSec: "12", voice: "kore", music: "ambient", background: "abstract", shape: "wave",
      animation: "slow-zoom", emotion: "calm",
    },
    ageHours: 96,
  },
  {
    id: "night-owl-joke-03",
    title: "3 a.m. thoughts, handled",
    script: "It is 3 a.m. and your brain just remembered everything. Say it to Quvo and go back to sleep.",
    captions: [
      { text: "It is 3 a.m.", startSec: 0, endSec: 2 },
      { text: "and your brain remembered everything", startSec: 1.6, endSec: 4.5 },
      { text: "Say it. Sleep.", startSec: 4.5, endSec: 7.5 },
    ],
    durationSec: 8,
    hookType: "joke",
    emotion: "playful",
    animation: "bounce",
    postCaptions: {
      tiktok: "3 a.m. brain dump, sorted. #nightowl #quvo",
      instagram: "For every 3 a.m. idea that deserves a home.",
      facebook: "Late-night ideas deserve better than a crumpled receipt.",
    },
    mp4: allFormats,
    levers: {
      hookType: "joke", angle: "companionship", hookPattern: "pov", tone: "playful", audience: "night-owls",
      cta: "none", lengthSec: "8", voice: "charon", music: "lofi", background: "none", shape: "orb",
      animation: "bounce", emotion: "playful",
    },
    ageHours: 72,
  },
  {
    id: "founder-statement-04",
    title: "Ship more, type less",
    script: "Founders talk all day. Quvo turns what you said into the to-do list you forgot to write.",
    captions: [
      { text: "Founders talk all day.", startSec: 0, endSec: 3 },
      { text: "Quvo writes the to-do list.", startSec: 3, endSec: 7 },
      { text: "You ship.", startSec: 7, endSec: 10 },
    ],
    hookType: "statement",
    emotion: "urgent",
    animation: "split-screen",
    postCaptions: {
      tiktok: "Talk it, ship it. #founders #productivity",
      instagram: "Your spoken plans, turned into a to-do list.",
      facebook: "Talk through your day. Quvo writes the list.",
    },
    mp4: allFormats,
    levers: {
      hookType: "statement", angle: "get-things-done", hookPattern: "bold-claim", tone: "urgent", audience: "founders",
      cta: "direct", lengthSec: "12", voice: "kore", music: "cinematic", background: "cinematic", shape: "grid",
      animation: "split-screen", emotion: "urgent",
    },
    ageHours: 60,
  },
  {
    id: "local-render-05",
    title: "Study buddy that listens",
    script: "Quiz yourself out loud on the bus. Quvo keeps score and knows what to ask next.",
    captions: [
      { text: "Quiz yourself out loud.", startSec: 0, endSec: 3 },
      { text: "Quvo keeps score.", startSec: 3, endSec: 6 },
    ],
    durationSec: 8,
    hookType: "statement",
    emotion: "upbeat",
    animation: "kinetic-type",
    postCaptions: {
      tiktok: "Study out loud. #studytok",
      instagram: "Revision that talks back.",
      facebook: "Revise out loud with Quvo.",
    },
    // The runner rendered it but its upload failed: only the runner's own file exists.
    mp4: { vertical: "file:///var/render/local-render-05/vertical.mp4" },
    levers: {
      hookType: "statement", angle: "voice-first", hookPattern: "what-if", tone: "playful", audience: "students",
      cta: "soft", lengthSec: "8", voice: "aoede", music: "lofi", background: "abstract", shape: "wave",
      animation: "kinetic-type", emotion: "upbeat",
    },
    ageHours: 30,
  },
  {
    id: "parent-pov-06",
    title: "POV: the school run",
    script: "POV: you are on the school run and remember the permission slip. Tell Quvo before the light turns green.",
    captions: [
      { text: "POV: the school run", startSec: 0, endSec: 2.5 },
      { text: "the permission slip!", startSec: 2.5, endSec: 5 },
      { text: "Tell Quvo.", startSec: 5, endSec: 8 },
    ],
    durationSec: 8,
    hookType: "joke",
    emotion: "relatable",
    animation: "handheld",
    postCaptions: {
      tiktok: "Every parent, every morning. #momtok #dadtok",
      instagram: "For the school-run memory.",
      facebook: "Remember the permission slip before the light turns green.",
    },
    mp4: allFormats,
    levers: {
      hookType: "joke", angle: "proactivity", hookPattern: "pov", tone: "playful", audience: "busy-parents",
      cta: "none", lengthSec: "8", voice: "charon", music: "none", background: "none", shape: "orb",
      animation: "handheld", emotion: "relatable",
    },
    ageHours: 28,
  },
  {
    id: "companion-pov-07",
    title: "Not another chat window",
    script: "Not another ChatGPT tab. Quvo is the voice that already knows your week.",
    captions: [
      { text: "Not another chat tab.", startSec: 0, endSec: 3 },
      { text: "A voice that knows your week.", startSec: 3, endSec: 7 },
    ],
    durationSec: 8,
    hookType: "statement",
    emotion: "warm",
    animation: "slow-zoom",
    postCaptions: {
      tiktok: "Talk, don't type. #quvo",
      instagram: "The voice that already knows your week.",
      facebook: "Talk, don't type: Quvo already knows your week.",
    },
    mp4: allFormats,
    levers: {
      hookType: "statement", angle: "companionship", hookPattern: "relatable-pain", tone: "warm", audience: "everyone",
      cta: "soft", lengthSec: "8", voice: "aoede", music: "calm", background: "ambient", shape: "orb",
      animation: "slow-zoom", emotion: "warm",
    },
    ageHours: 20,
  },
];

const seedPosts: { variantId: string; platform: AdPostRecord["platform"]; id: string; ageHours: number }[] = [
  { variantId: "memory-question-01", platform: "tiktok", id: "7301928374650192837", ageHours: 110 },
  { variantId: "memory-question-01", platform: "instagram", id: "17984512093847561", ageHours: 110 },
  { variantId: "memory-question-01", platform: "facebook", id: "104839201938475_829304857162534", ageHours: 110 },
  { variantId: "founder-statement-04", platform: "tiktok", id: "7301928374650554410", ageHours: 50 },
  { variantId: "founder-statement-04", platform: "instagram", id: "17984512093800123", ageHours: 50 },
];

export function seededAdStudio(now: number): AdStudioState {
  const at = (ageHours: number) => new Date(now - ageHours * kHour).toISOString();
  const variants = seedVariants.map(({ ageHours, ...variant }) => ({ ...variant, createdAt: at(ageHours) }));
  const posts = seedPosts.map((post, index): AdPostRecord => {
    const variant = variants.find((candidate) => candidate.id === post.variantId);
    return {
      variantId: post.variantId,
      platform: post.platform,
      id: post.id,
      ayrshareId: `ayr-seed-${index + 1}`,
      caption: variant?.postCaptions[post.platform] ?? "",
      mediaUrl: mediaPath(post.platform === "facebook" ? "horizontal" : "vertical"),
      postedAt: at(post.ageHours),
    };
  });
  return {
    variants,
    approvals: {
      "memory-question-01": "approved",
      "founder-statement-04": "approved",
      "local-render-05": "approved",
      "companion-pov-07": "approved",
      "parent-pov-06": "rejected",
    },
    posts,
    settings: { ad_account_id: kSeedAdAccountId },
    jobs: [],
    boosts: [
      {
        variantId: "memory-question-01",
        fbPostId: "104839201938475_829304857162534",
        accountId: kSeedAdAccountId,
        adId: "120210000000000001",
        adName: "What did I promise Mum?",
        status: "ACTIVE",
        dailyBudget: 5,
        goal: "engagement",
        countries: ["US", "JM", "TT"],
        gender: "all",
        minAge: 18,
        maxAge: 65,
        interests: [],
        createdAt: at(100),
      },
    ],
    rankingsFetchedAt: at(2),
  };
}
