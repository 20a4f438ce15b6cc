// The server's analyses of a user: insights, recommended actions and skill gaps. The stand-in's are a
// fixed set dated from the clock's current day, so the same day always gives the same answers.

const kHourMs = 3600 * 1000;

function hoursBefore(nowMs: number, hours: number): string {
  return new Date(nowMs - hours * kHourMs).toISOString();
}

export function insightsAt(nowMs: number) {
  return [
    {
      id: "ins-1",
      category: "health",
      priority: "high",
      read: false,
      generatedAt: hoursBefore(nowMs, 2),
      title: "Your sleep dipped below six hours three nights this week",
      body: "Short nights tend to follow late screen time. An earlier wind-down could help you reach seven hours.",
      action: "Set a 22:30 wind-down reminder",
    },
    {
      id: "ins-2",
      category: "career",
      priority: "medium",
      read: false,
      generatedAt: hoursBefore(nowMs, 5),
      title: "You mention presentations often",
      body: "Public speaking came up in four conversations this month. A short course could build confidence.",
      action: "Explore the speaking skills path",
    },
    {
      id: "ins-3",
      category: "community",
      priority: "low",
      read: true,
      generatedAt: hoursBefore(nowMs, 30),
      title: "A neighbourhood mission matches your interests",
      body: "The community garden group meets on Saturdays, ten minutes from you.",
    },
    {
      id: "ins-4",
      category: "economic",
      priority: "critical",
      read: false,
      generatedAt: hoursBefore(nowMs, 50),
      title: "A subscription renews tomorrow",
      body: "Your streaming plan renews for 14.99 tomorrow; you have not used it for six weeks.",
      action: "Review the subscription",
    },
  ];
}

export const recommendations = [
  {
    id: "rec-1",
    type: "skill",
    confidence: 86,
    title: "Practise a five-minute talk",
    description: "Record a short talk on a topic you know well and play it back.",
    reasoning: "You asked Quvo for presentation tips twice this month.",
  },
  {
    id: "rec-2",
    type: "health",
    confidence: 72,
    title: "Walk after lunch",
    description: "A 20-minute walk after lunch adds about 2,500 steps.",
  },
  {
    id: "rec-3",
    type: "community",
    confidence: 64,
    title: "Join the garden clean-up",
    description: "The local garden group needs two more volunteers on Saturday.",
    reasoning: "You saved a note about volunteering last week.",
  },
];

export const skillGaps = [
  {
    id: "gap-1",
    skillName: "Public speaking",
    priority: "high",
    currentLevel: "beginner",
    targetLevel: "advanced",
    estimatedTime: "6 weeks",
    learningPath: ["Structure a short talk", "Practise with recordings", "Present to a small group"],
  },
  {
    id: "gap-2",
    skillName: "Budgeting",
    priority: "medium",
    currentLevel: "none",
    targetLevel: "intermediate",
    estimatedTime: "3 weeks",
    learningPath: ["Track a month of spending", "Set category limits"],
  },
  {
    id: "gap-3",
    skillName: "Spanish",
    priority: "low",
    currentLevel: "advanced",
    targetLevel: "expert",
    estimatedTime: "4 months",
    learningPath: ["Read one news article a day", "Weekly conversation practice"],
  },
];
